/*
 * Checks how stages and weight tables are read from JSON and written back, and how a table sums
 * its weights. Reading starts from a default object and replaces what the text names, and an error
 * carries the path to the value at fault. The tests compare whole objects or exact text, so a
 * changed default or a new field shows up here.
 */
#include <gmock/gmock.h>

#include "frame/data/Json.h"
#include "match/OutcomeTables.h"
#include "match/Stage.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StageFile, WhatItLacksKeepsTheDefaultAndWhatIsUnknownIsIgnored) {
    // The text starts with a UTF-8 byte order mark. "Limit_move" differs in case and so is
    // unknown, null leaves the default, and a list replaces the default list as a whole:
    // appearColor ends up with one entry.
    const auto read = json::Read<Stage>(
        "\xEF\xBB\xBF"
        R"({"limit_Move": 20, "serialKey": null, "Limit_move": 3, "x": [{}],
        "missionInfo": [{"kind": "Red", "count": 12}], "appearColor": [true], "scoreStar3": 5000000000})");
    Stage expected;
    expected.limit_Move = 20;
    expected.missionInfo = {{MissionType::OrderN, MissionKind::Red, 12}};
    expected.appearColor = {true};
    expected.scoreStar3 = 5'000'000'000;
    EXPECT_EQ(read, expected);
}

TEST(StageFile, EnumeratorsAreReadByNameOrNumberAndWrittenByName) {
    // The number 100 is written back by its name, while "7" has none and stays a number in quotes.
    // An empty addData is left out.
    const auto cell = json::Read<Pannels>(
        R"({"listinfo": [{"paneltype": 100}, {"paneltype": "Warp_In", "addData": "x"}, {"paneltype": "7"}]})");
    EXPECT_EQ(json::Write(cell), R"({"listinfo":[{"paneltype":"Default_Full","defence":0,"value":0},)"
                                 R"({"paneltype":"Warp_In","defence":0,"value":0,"addData":"x"},)"
                                 R"({"paneltype":"7","defence":0,"value":0}]})");
}

TEST(StageFile, SurvivesWritingAndReading) {
    Stage stage;
    stage.CreateGravity();
    stage.DropDirs[80] = {DROP_DIR::L, DROP_DIR::List};
    // The belt's data is JSON inside a JSON string, so its quotes have to survive being escaped
    // and read again.
    stage.panels[3].listinfo = {{PanelType::ConveyerBelt, -1, 0, json::Write(ConveyerBeltInfo{.WaropIndex = 3})}};
    stage.KeySpawnLineY[8] = false;
    stage.serialKey = "é\"\n";
    stage.hintItemType = ItemType::Rainbow;
    EXPECT_EQ(json::Read<Stage>(json::Write(stage)), stage);
}

TEST(StageFile, AnErrorSaysWhereItIs) {
    std::string longList = R"({"focus": [0)";
    for (int i = 0; i < 10'000; ++i) longList += ",0";
    // The whole numbers out of range are one past the largest 32-bit and 64-bit values. The
    // 200,000 nested brackets have to end in an error at the first entry, not in an exhausted
    // stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"panels": [{}, {"listinfo": [{"paneltype": "Moon"}]}]})", "panels[1].listinfo[0].paneltype: unknown name"},
        {R"({"limit_Move": 2147483648})", "limit_Move: the number is out of range"},
        {R"({"scoreStar1": 9223372036854775808})", "scoreStar1: the number is out of range"},
        {R"({"limit_Move": 1.5})", "limit_Move: expected a whole number"},
        {R"({"appearColor": [true, 1]})", "appearColor[1]: expected true or false"},
        {R"({"items": 3})", "items: expected a list"},
        {"{\n\"items\": [", "line 2"},
        {"null", "expected an object"},
        {R"({"focus": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}", "focus[0]: expected a whole"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { json::Read<Stage>(c.first); }, ThrowsMessage<json::Error>(HasSubstr(c.second)));

    // The cap of a stage file's size bounds its lists; a table has a cap of its own.
    EXPECT_EQ(json::Read<Stage>(longList + "]}").focus.size(), 10'001u);
    std::string longTable = R"({"List_Prob": [[])";
    for (int i = 0; i < 10'000; ++i) longTable += ",[]";
    EXPECT_THAT([&] { json::Read<MysteryData>(longTable + "]}"); },
                ThrowsMessage<json::Error>(HasSubstr("List_Prob: the list is too long")));
}

TEST(MysteryData, TheSumForBeltsLeavesOutWhatAddsALayer) {
    MysteryData table;
    table.List_Prob.resize(2);
    // Each column weighs a different power of two, so a sum tells which columns went into it: here
    // 0 to 4, 16 to 18, 20 and 21 for belts.
    for (int column = 0; column < MysteryData::kColumns; ++column) table.List_Prob[1][column] = 1 << column;
    table.InitTotal();
    EXPECT_THAT(table.total, ElementsAre(0, (1 << 22) - 1));
    EXPECT_THAT(table.totalonlyItem, ElementsAre(0, 0b11'0111'0000'0000'0001'1111));
}
