/*
 * Turns the rule lines of a sketch into fields of a Stage. ApplyRule looks the rule's name up in a
 * table and hands its words to one function, which changes the stage in place or throws. Settings
 * without a function of their own are reached by their JSON key through EditFields. The board has
 * to be drawn first, because goals without a count are counted from its pieces. SetDefaultRules
 * clears the goals, so it belongs before the rules, and a goals line belongs before a steles line.
 */
#include "stages/SketchRules.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frame/data/Json.h"
#include "match/GoalKinds.h"
#include "playtest/BoardText.h"
#include "stages/SketchShapes.h"

namespace stages {
namespace {

using Fields = nlohmann::json;

/// The count of a goal that was given none: the pieces of that kind on the board.
int CountPieces(const Stage& stage, MissionKind kind) {
    // Kept for the kinds that no test below matches; steles are such a kind, and AddSteles counts
    // them instead.
    ItemType piece = ItemType::CondItem_Last;
    if (kind == MissionKind::Donut) piece = ItemType::Donut;
    if (kind == MissionKind::Spiral) piece = ItemType::Spiral;
    if (kind == MissionKind::Bear) piece = ItemType::JellyBear;
    if (MissionTypeOf(kind) == MissionType::Food) piece = FoodOf(kind);
    return static_cast<int>(std::ranges::count(stage.items, piece));
}

/// The pieces drawn as 'F' become the foods that the goals ask for, in turn.
void ServeFoods(Stage& stage) {
    std::vector<ItemType> foods;
    for (const MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Food) foods.push_back(FoodOf(goal.kind));
    }
    std::size_t served = 0;
    for (ItemType& piece : stage.items) {
        // With two food goals, the first piece gets the first food, the second piece the second,
        // and the third the first again. Without a food goal the pieces stay as they are.
        if (piece == ItemType::Misson_Food1 && !foods.empty()) piece = foods[served++ % foods.size()];
    }
}

void SetGoals(Stage& stage, const Words& words) {
    // By MissionType; steles always count.
    constexpr std::array kFlags{&Stage::isOrderNMission, &Stage::isOrderSMission, &Stage::isWaferMission,
                                &Stage::isFoodMission,   &Stage::isBearMission,   &Stage::isIceCreamMission,
                                &Stage::isJamMission};
    for (const std::string& word : words) {
        const Words goal = Parse(word, R"((\w+)(?::(\d{1,4}))?)");
        const auto kind = playtest::FromShortName<MissionKind>(goal[1]);
        // A kind that belongs to no family throws here, before anything is added for it.
        const MissionType family = MissionTypeOf(kind).value();
        // A count of 0 means "not given" until the last loop fills it in, so "red:30" keeps 30 and
        // a bare "wafer" starts at 0.
        stage.missionInfo.push_back({family, kind, goal[2].empty() ? 0 : std::stoi(goal[2])});
        // The family's number is the index into kFlags, so the array must follow the order of
        // MissionType. Steles have no flag there.
        if (family != MissionType::Stele) stage.*kFlags[static_cast<int>(family)] = true;
        stage.missionType = stage.missionInfo.front().type;
    }
    // Foods are served before the counting: while the drawn pieces are all Misson_Food1, a goal
    // for another food would not find its share.
    ServeFoods(stage);
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.count == 0) goal.count = CountPieces(stage, goal.kind);
    }
}

void SetColors(Stage& stage, const Words& words) {
    constexpr std::string_view kLetters = "RYGBPO";
    std::string chosen = Parse(words.empty() ? "" : words.front(), "[2-6]|[RYGBPO]+").front();
    // A digit takes that many letters from the front, so "5" becomes "RYGBP". Letters are used as
    // they are: "RGB" sets the flags 0, 2 and 3, in whatever order they are written.
    if (std::isdigit(chosen.front())) chosen = kLetters.substr(0, std::stoi(chosen));
    for (std::size_t i = 0; i < kLetters.size(); ++i) stage.appearColor[i] = chosen.find(kLetters[i]) != chosen.npos;
}

/// Edits the stage by the keys of its file.
template <class Edit>
void EditFields(Stage& stage, Edit edit) {
    // The stage goes through JSON and back, so that a field can be chosen by a name known only at
    // run time. `stage` is assigned after all edits, so an edit that throws leaves it as it was.
    Fields fields = Fields::parse(json::Write(stage));
    edit([&](const std::string& key) -> Fields& {
        // Without this check, operator[] would add a misspelt key as a new null field.
        if (!fields.contains(key)) throw std::invalid_argument("a stage has no " + key);
        return fields[key];
    });
    stage = json::Read<Stage>(fields.dump());
}

Fields ValueOf(const std::string& text) {
    // Text that is valid JSON keeps its type, so "12" becomes a number and "true" a boolean; other
    // text becomes a string.
    return Fields::accept(text) ? Fields::parse(text) : Fields(text);
}

void SetFields(Stage& stage, const Words& words) {
    EditFields(stage, [&](auto field) {
        for (const std::string& word : words) {
            const Words setting = Parse(word, R"((\w+)=(.+))");
            Fields& target = field(setting[1]);
            // The field's present type decides how the text is read. Only an array is split at
            // commas, and its old entries are all replaced: "1,0,1" leaves exactly three.
            if (!target.is_array()) {
                target = ValueOf(setting[2]);
                continue;
            }
            target.clear();
            std::istringstream entries(setting[2]);
            for (std::string entry; std::getline(entries, entry, ',');) target.push_back(ValueOf(entry));
        }
    });
}

/// Nine flags, of which those named by a digit are set.
Fields Lines(const std::string& digits) {
    Fields lines;
    // "08" sets the first and the last flag, and an empty text sets none.
    for (char line = '0'; line < '0' + MatchDefine::MaxX; ++line) lines.push_back(digits.find(line) != digits.npos);
    return lines;
}

void SetSpawn(Stage& stage, const Words& words) {
    static const std::map<std::string, std::string> kFamilies{
        {"plain", "default"},   {"food", "food"},           {"spiral", "Spiral"},
        {"donut", "Donut"},     {"bear", "Bear"},           {"timebomb", "TimeBomb"},
        {"mystery", "Mystery"}, {"chameleon", "Chameleon"}, {"key", "Key"}};
    static const std::map<std::string, std::string> kSettings{
        {"min", "_MinExist"},    {"max", "_MaxExist"},     {"every", "_Interval"}, {"count", "_SpawnCnt"},
        {"fuse", "_FirstCount"}, {"columns", "SpawnLine"}, {"rows", "SpawnLineY"}};
    if (words.empty() || !kFamilies.contains(words.front())) throw std::invalid_argument("spawn what?");
    const std::string& family = kFamilies.at(words.front());

    Words settings;
    // Defaults come first and the sketch's own words last, so the later value wins. "donut
    // every=3" first writes 1 to Donut_Interval and then 3, while Donut_MaxExist stays at 1.
    if (family != "Bear") settings.push_back("columns=012345678");
    if (family != "default") settings.insert(settings.end(), {"max=1", "every=1", "count=1"});
    settings.insert(settings.end(), words.begin() + 1, words.end());
    EditFields(stage, [&](auto field) {
        for (const std::string& word : settings) {
            // Nine digits at most keep std::stoi within an int. No digits are allowed for the sake
            // of "columns=", which clears every column; for a number they make std::stoi throw.
            const Words setting = Parse(word, R"((min|max|every|count|fuse|columns|rows)=(\d{0,9}))");
            // The key is built from both tables, so a setting that the family does not have is
            // refused by EditFields.
            Fields& target = field(family + kSettings.at(setting[1]));
            target = target.is_array() ? Lines(setting[2]) : Fields(std::stoi(setting[2]));
        }
    });
}

void AddBelt(Stage& stage, const Words& words) {
    std::vector<Point> corners;
    for (const std::string& word : words) {
        const Words at = Parse(word, R"((\d),(\d))");
        corners.push_back({std::stoi(at[1]), std::stoi(at[2])});
    }
    LayBelt(stage, corners);
}

void AddSteles(Stage& stage, const Words& words) {
    for (const std::string& word : words) {
        // "2x1@3,4" is two cells wide and one high, with its top left cell in column 3 and row 4.
        const Words stele = Parse(word, R"((\d)x(\d)@(\d),(\d))");
        BuryStele(stage, {std::stoi(stele[3]), std::stoi(stele[4])}, {std::stoi(stele[1]), std::stoi(stele[2])});
    }
    const int count = static_cast<int>(words.size());
    const auto goal = std::ranges::find(stage.missionInfo, MissionKind::Stele, &MissionInfo::kind);
    if (goal == stage.missionInfo.end()) throw std::invalid_argument("steles come after a goals line with \"stele\"");
    // Adds to the count instead of replacing it, so that several steles lines add up.
    goal->count += count;
}

void SetMoves(Stage& stage, const Words& words) {
    stage.limit_Move = std::stoi(Parse(words.empty() ? "" : words.front(), R"(\d{1,3})").front());
}

}  // namespace

void SetDefaultRules(Stage& stage) {
    SetColors(stage, {"5"});
    stage.limit_Move = 25;
    stage.isOrderNMission = false;
    // SetGoals only appends, so goals that the stage already had would otherwise stay in front of
    // the sketch's.
    stage.missionInfo.clear();
}

void ApplyRule(Stage& stage, const std::string& rule, const Words& words) {
    static const std::map<std::string, void (*)(Stage&, const Words&)> kRules{
        {"goals", SetGoals}, {"colors", SetColors}, {"moves", SetMoves},  {"spawn", SetSpawn},
        {"set", SetFields},  {"belt", AddBelt},     {"steles", AddSteles}};
    if (!kRules.contains(rule)) throw std::invalid_argument(fmt::format("there is no rule \"{}\"", rule));
    kRules.at(rule)(stage, words);
}

}  // namespace stages
