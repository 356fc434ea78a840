/*
 * Takes one sound stage, changes it in a single respect per case, and checks the verdict. Faults
 * make a stage unplayable: FindStageFaults lists them and ValidateStage throws. Remarks describe
 * designs that can be played but lead somewhere odd, and ReviewStage returns them beside the
 * faults, each with what it foretells for the start. The cases lean on the exact cells and numbers
 * of SoundStage, so a change there has to be followed through the tables. The last test feeds
 * damaged text through reading and validation together.
 */
#include <limits>

#include <gmock/gmock.h>

#include "frame/data/Json.h"
#include "match/StageValidation.h"
#include "support/Damage.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using enum PanelType;
using enum DROP_DIR;

// Appends the layer after those the cell has already. Several cases change or remove back(), which
// is the layer that SoundStage put there last, above the floor.
void Put(Stage& stage, int cell, PanelData layer) {
    stage.panels[cell].listinfo.push_back(layer);
}

/// Has one of everything that spans cells, each as near to the grid's edge as it may be.
Stage SoundStage() {
    Stage stage;
    // Every cell begins with a floor, since a cell with neither floor nor hole is a fault.
    stage.panels.assign(MatchDefine::kCellCount, Pannels{{{Default_Full, -1}}});
    stage.isUseGravity = true;
    stage.CreateGravity();
    // Cell 40 takes its pieces from above or from the left, and List closes the sequence; a
    // sequence without a direction or with entries after List is refused below.
    stage.DropDirs[40] = {U, L, List};
    stage.appearColor = {true, true, true, true, false, false};
    stage.limit_Move = 20;
    stage.scoreStar1 = 1000, stage.scoreStar2 = 2000, stage.scoreStar3 = 3000;
    // The first and the last cell of the grid.
    stage.focus = {0, 80};
    stage.missionInfo = {{MissionType::Stele, MissionKind::Stele, 1}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The quarters 0 to 3 give the offsets 0, 1, 9 and 10, a square of two by two. The cake
        // fills the top right corner and the tree the bottom left one. The enumerators A to D have
        // to follow one another for the cast to work.
        const int offset = quarter % 2 + quarter / 2 * 9;
        // A quarter with defence 3 takes two hits, so the four take 8, just what the cake's blast
        // needs.
        Put(stage, 7 + offset, {PanelType{static_cast<int>(Cake_A) + quarter}, 3});
        Put(stage, 63 + offset, {PanelType{static_cast<int>(JewelTree_A) + quarter}, 1});
    }
    // Here the defence stands for the stele's shape, 4 being three wide and two high, and the
    // value 69 names the cell of its first part. Each part repeats both.
    for (int cell : {69, 70, 71, 78, 79, 80}) Put(stage, cell, {PanelType::Stele, 4, 69});
    // The belt keeps its settings as JSON text within the layer.
    Put(stage, 30, {ConveyerBelt, 0, 0, R"({"Type": "End", "Dir_Out": 2})"});
    Put(stage, 31, {Ring, 7});
    // From the foot of column 2 to the top of column 5: 18 cells take their pieces one from another.
    Put(stage, 74, {Warp_In, 0, 1});
    // The value 1, shared with the entrance above, pairs the two ends. The 18 cells are also the
    // longest way that is accepted.
    Put(stage, 5, {Warp_Out, 0, 1});
    return stage;
}

}  // namespace

TEST(StageValidation, AcceptsSoundStages) {
    const std::pair<const char*, void (*)(Stage&)> cases[] = {
        {"as it is", [](Stage&) {}},
        {"without gravity", [](Stage& s) { s.isUseGravity = false, s.DropDirs.clear(); }},
        {"a warp over a gap in its own column",
         [](Stage& s) {
             // Both ends lie in column 4, rows 1 and 5. The exit is below the entrance, so pieces
             // still move only downwards and no ring arises.
             Put(s, 13, {Warp_In, 0, 2}), Put(s, 49, {Warp_Out, 0, 2});
         }},
        {"a jam goal with a cell left to cover",
         [](Stage& s) {
             s.isJamMission = true, s.missionInfo.push_back({MissionType::Jam, MissionKind::Jam});
             Put(s, 0, {Jam, -1});
         }},
        {"a goal of what the file counts, with its flag off",
         [](Stage& s) {
             // No fault, although such a goal can never be met: that is a remark, tested further
             // down.
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 5});
         }},
        {"layers that take no hits, with any defence",
         [](Stage& s) {
             // The same freedom is not given to layers that are hit, such as Bread_Block, whose
             // defence has to be 1 to 5.
             Put(s, 2, {Fixed_Block, 5}), Put(s, 4, {Jam, 1}), Put(s, 5, {FoodArrive, 2147483647});
         }},
        {"numbers that the game only compares, far out",
         [](Stage& s) {
             s.IceCream_Interval = 0, s.Spiral_Interval = -1, s.Key_MaxExist = 82, s.food_SpawnCnt = 1'000'000;
             // The count of -5 matters only where a time bomb is on the board or can arrive. 120
             // is the highest limit_Move accepted.
             s.TimeBomb_FirstCount = -5, s.limit_Move = 120;  // no time bomb can come
         }},
        {"the most that may come in one move",
         [](Stage& s) {
             s.MysterySpawnLine.assign(MatchDefine::MaxX, true), s.Mystery_MaxExist = 81;
             // 5 and 100 are the highest accepted here; 6 and 101 are refused in the next test.
             s.Mystery_MinExist = 5, s.Mystery_SpawnCnt = 100;
             s.isFoodMission = true, s.foodSpawnLine.assign(MatchDefine::MaxX, true), s.food_MaxExist = 81;
             // The goal of 999 leaves room for all 50 pieces of food, so it is food_SpawnCnt that
             // sets how many may come at once.
             s.missionInfo.push_back({MissionType::Food, MissionKind::Parfait, 999}), s.food_SpawnCnt = 50;
         }},
        {"more where they cannot come",
         [](Stage& s) {
             s.MysterySpawnLine[3] = true, s.Mystery_MaxExist = 5, s.Mystery_MinExist = 81, s.Mystery_SpawnCnt = 1000;
             // No spawn line is opened for chameleons here, so even the largest int does no harm.
             s.Chameleon_MinExist = s.Chameleon_SpawnCnt = s.Chameleon_MaxExist = 2147483647;
             s.isFoodMission = true, s.foodSpawnLine.assign(MatchDefine::MaxX, true), s.food_MaxExist = 81;
             // With a goal of 50, no more than 50 pieces of food are called for, however large
             // food_SpawnCnt is.
             s.missionInfo.push_back({MissionType::Food, MissionKind::Parfait, 50}), s.food_SpawnCnt = 1'000'000;
         }},
        {"floors whose defence is past their pictures, which they never lose",
         [](Stage& s) {
             s.panels[0].listinfo[0].defence = -2, s.panels[1].listinfo[0].defence = 3;
             // The two ends of the int range would show an overflow in arithmetic on the defence.
             s.panels[2].listinfo[0].defence = std::numeric_limits<int>::min();
             s.panels[4].listinfo[0].defence = std::numeric_limits<int>::max();
         }},
        {"time bombs that start below 0, as if at 0",  // a mystery piece may become a time bomb
         [](Stage& s) { s.items[2] = ItemType::Mystery, s.TimeBomb_FirstCount = -1; }},
        {"what marks the edge of a cell, on holes",
         [](Stage& s) {
             // The list is replaced, not added to, because a hole must not keep its floor. The
             // layers on these holes are accepted, whereas Jam and Wafer_floor on a hole are
             // faults.
             s.panels[0].listinfo = {{Default_Empty, -1}, {FoodArrive, -1}, {JellyBearStart, -1}, {Warp_Out, 0, 4}};
             s.panels[1].listinfo = {{Creator_Empty, -1}, {ConveyerBelt, 0, 0, R"({"Type": "End", "Dir_Out": 1})"}};
         }},
        {"a warp upwards whose flow a block ends",
         [](Stage& s) {
             // Cell 1 at the top of the column is fed from cell 73 at its foot, which would close
             // a ring. The Fixed_Block at cell 28 cuts it; the same kind of warp in column 4
             // without a block is refused below.
             Put(s, 73, {Warp_In, 0, 2}), Put(s, 1, {Warp_Out, 0, 2}), Put(s, 28, {Fixed_Block});
         }},
    };
    for (const auto& [name, change] : cases) {
        Stage stage = SoundStage();
        change(stage);
        // The whole list has to be empty, so a fault that has nothing to do with the case fails it
        // too.
        EXPECT_THAT(FindStageFaults(stage, "7.txt"), IsEmpty()) << name;
    }
}

TEST(StageValidation, NamesTheFileTheKeyAndTheCellOfAFault) {
    const std::pair<const char*, void (*)(Stage&)> cases[] = {
        {"items: has 80 entries, not 81", [](Stage& s) { s.items.pop_back(); }},
        {"DropDirs: has 0 entries", [](Stage& s) { s.DropDirs.clear(); }},
        {"KeySpawnLineY: has 10 entries", [](Stage& s) { s.KeySpawnLineY.push_back(true); }},
        {"JewelTreeItemColor: has 0 entries", [](Stage& s) { s.JewelTreeItemColor.clear(); }},
        {"items, cell 12 (x 3, y 1): unknown value 55", [](Stage& s) { s.items[12] = ItemType{55}; }},
        {"items, cell 0 (x 0, y 0): CondItem_Last", [](Stage& s) { s.items[0] = ItemType::CondItem_Last; }},
        {"colors, cell 80 (x 8, y 8): unknown value 8", [](Stage& s) { s.colors[80] = ColorType{8}; }},
        {"panels, cell 1 (x 1, y 0): unknown value 0", [](Stage& s) { Put(s, 1, {}); }},
        {"appearColor: fewer than 4", [](Stage& s) { s.appearColor[0] = false; }},
        {"DropDirs, cell 5 (x 5, y 0): has no direction", [](Stage& s) { s.DropDirs[5] = {List}; }},
        {"DropDirs, cell 5 (x 5, y 0): has List more",
         [](Stage& s) {
             // List ends the sequence, so the second one is an entry too many.
             s.DropDirs[5] = {U, List, List};
         }},
        {"DropDirs, cell 5 (x 5, y 0): its drop sources", [](Stage& s) { s.DropDirs[5] = {D}; }},
        {"DropDirs, cell 39 (x 3, y 4): its drop sources",
         [](Stage& s) {
             // Cell 39 would take from its right neighbour, cell 40, which itself takes from the
             // left: a ring of two cells.
             s.DropDirs[39] = {U, R};
         }},
        {"DropDirs, cell 4 (x 4, y 0): its drop sources",
         [](Stage& s) {
             // Cell 76 is the foot of column 4 and cell 4 its top, so the column would feed
             // itself.
             Put(s, 76, {Warp_In, 0, 2}), Put(s, 4, {Warp_Out, 0, 2});
         }},
        {"DropDirs, cell 4 (x 4, y 0): its drop sources",  // past another warp's entrance
         [](Stage& s) {
             Put(s, 76, {Warp_In, 0, 2}), Put(s, 4, {Warp_Out, 0, 2}), Put(s, 40, {Warp_In, 0, 3});
         }},
        {"DropDirs, cell 78 (x 6, y 8): takes its pieces through 27 cells from where they come in, more than the 18",
         [](Stage& s) {
             // Column 2 leads by the first warp into column 5, and this one leads on from its foot
             // into column 6: 3 times 9 is 27 cells, ending at cell 78.
             Put(s, 77, {Warp_In, 0, 2}), Put(s, 6, {Warp_Out, 0, 2});
         }},
        {"panels, cell 7 (x 7, y 0): Cake_A lacks its Cake_D", [](Stage& s) { s.panels[17].listinfo.pop_back(); }},
        {"panels, cell 26 (x 8, y 2): Cake_A lacks its Cake_B",
         [](Stage& s) { Put(s, 26, {Cake_A}), Put(s, 27, {Cake_B}); }},
        {"panels, cell 0 (x 0, y 0): JewelTree_C lacks its JewelTree_A", [](Stage& s) { Put(s, 0, {JewelTree_C}); }},
        {"panels, cell 69 (x 6, y 7): the stele lacks its part at x 6, y 9",
         [](Stage& s) { s.panels[69].listinfo.back().defence = 5; }},
        {"panels, cell 69 (x 6, y 7): the stele's defence 6",
         [](Stage& s) { s.panels[69].listinfo.back().defence = 6; }},
        {"panels, cell 2 (x 2, y 0): lies outside",
         [](Stage& s) {
             // The value points to the stele at cell 69, but cell 2 is not among the six cells of
             // its shape.
             Put(s, 2, {PanelType::Stele, 4, 69});
         }},
        {"panels, cell 2 (x 2, y 0): the stele's value 99",
         [](Stage& s) {
             // 99 is past the last cell, 80, so there is no first part to look for.
             Put(s, 2, {PanelType::Stele, 4, 99});
         }},
        {"panels.addData, cell 30 (x 3, y 3): the belt's", [](Stage& s) { s.panels[30].listinfo.back().addData = ""; }},
        {"panels.addData.Dir_In, cell 2",
         [](Stage& s) {
             // The text of addData is read with the same JSON rules, so the error names the key
             // inside it as well as the cell.
             Put(s, 2, {ConveyerBelt, 0, 0, R"({"Dir_In": 4})"});
         }},
        {"panels, cell 2 (x 2, y 0): the defence 0 of a Cracker", [](Stage& s) { Put(s, 2, {Cracker}); }},
        {"panels, cell 40 (x 4, y 4): has no floor (Default_Full) and no hole (Default_Empty or Creator_Empty), so "
         "pieces come to it off the board",
         [](Stage& s) { s.panels[40].listinfo.clear(); }},
        {"panels, cell 80 (x 8, y 8): has no floor",
         [](Stage& s) {
             // Neither a warp nor a block stands in for a floor. Replacing the list also takes
             // away a part of the stele, so this stage has more than one fault.
             s.panels[80].listinfo = {{Warp_In, 0, 6}, {Bread_Block, 2}};
         }},
        {"panels, cell 0 (x 0, y 0): holds Jam on a hole, where it is drawn outside the board's frame",
         [](Stage& s) {
             // The hole is declared first and the jam lies on it; the fault is the pair, as each
             // is accepted by itself.
             s.panels[0].listinfo = {{Default_Empty, -1}, {Jam, -1}};
         }},
        {"panels, cell 1 (x 1, y 0): holds Wafer_floor on a hole",
         [](Stage& s) {
             s.panels[1].listinfo = {{Creator_Empty, -1}, {Wafer_floor, 2}};
         }},
        {"focus: 81 is not a cell", [](Stage& s) { s.focus.push_back(81); }},
        {"missionInfo[0].kind: unknown value 41", [](Stage& s) { s.missionInfo[0].kind = MissionKind{41}; }},
        {"JewelTreeItem[2]: None", [](Stage& s) { s.JewelTreeItem[2] = ItemType::None; }},
        {"S_Tree_SettingType: the weight table has no row -1",
         [](Stage& s) { s.S_Tree_SettingType = S_TreeSettingType{-1}; }},
        {"panels, cell 31 (x 4, y 3): holds Ring twice",
         [](Stage& s) {
             // Cell 31 has a Ring already, and a different defence does not make the second one
             // another layer.
             Put(s, 31, {Ring, 1});
         }},
        {"panels, cell 74 (x 2, y 8): holds Warp_In twice",
         [](Stage& s) {
             // Cell 74 is an entrance already, so it would lead to two exits.
             Put(s, 74, {Warp_In, 0, 5});
         }},
        {"panels, cell 2 (x 2, y 0): the defence 6 of a Bread_Block is not 1 to 5",
         [](Stage& s) {
             // One past the highest defence that a Bread_Block may have.
             Put(s, 2, {Bread_Block, 6});
         }},
        {"panels, cell 2 (x 2, y 0): the defence 0 of a Wafer_floor is not 1 to 3",
         [](Stage& s) { Put(s, 2, {Wafer_floor}); }},
        {"panels, cell 8 (x 8, y 0): the defence 10 of a Cake_B is not 1 to 9",
         [](Stage& s) { s.panels[8].listinfo.back().defence = 10; }},
        {"panels, cell 7 (x 7, y 0): the cake's quarters take 7 hits, and its blast needs 8",
         [](Stage& s) { s.panels[8].listinfo.back().defence = 2; }},
        {"limit_Move: 121 is not 0 to 120", [](Stage& s) { s.limit_Move = 121; }},
        {"limit_Move: -1 is not 0 to 120", [](Stage& s) { s.limit_Move = -1; }},
        {"TimeBomb_FirstCount: 100 is more than the 99 that a time bomb's face shows",
         [](Stage& s) { s.items[2] = ItemType::TimeBomb, s.TimeBomb_FirstCount = 100; }},
        {"scoreStar3: -1 is not 0 to", [](Stage& s) { s.scoreStar3 = -1; }},
        {"scoreStar2: 2000 is not 0 to 1999", [](Stage& s) { s.scoreStar3 = 1999; }},
        {"scoreStar1: -5 is not 0 to 3000", [](Stage& s) { s.scoreStar1 = -5; }},
        {"missionInfo[1]: Red is no food, and the food spawn would make a piece of it",
         [](Stage& s) {
             // The food spawn makes its pieces from the kinds of the food goals, so a colour among
             // them is a fault and not just an odd goal.
             s.missionInfo.push_back({MissionType::Food, MissionKind::Red, 5});
         }},
        {"missionInfo[1]: None is no goal",
         [](Stage& s) {
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::None, 5});
         }},
        {"Mystery_MinExist: 6 is more than 5",
         [](Stage& s) { s.MysterySpawnLine[8] = true, s.Mystery_MinExist = 6, s.Mystery_MaxExist = 6; }},
        {"Mystery_SpawnCnt: 101 is more than the 100",
         [](Stage& s) { s.MysterySpawnLine[0] = true, s.Mystery_MaxExist = 1, s.Mystery_SpawnCnt = 101; }},
        {"food_SpawnCnt: 51 is more than the 50",
         [](Stage& s) {
             // Food_SpawnCnt counts only as far as the goals call for food, so they ask for 26 and
             // 25, together 51, one more than may come in a move. Each goal alone would stay below
             // the limit.
             s.isFoodMission = true, s.food_MaxExist = 1, s.food_SpawnCnt = 51;
             s.missionInfo.push_back({MissionType::Food, MissionKind::Parfait, 26});
             s.missionInfo.push_back({MissionType::Food, MissionKind::Hamburger, 25});
             s.foodSpawnLine[4] = true;
         }},
        {"missionInfo[1].count: 1000 is more than the 999 that the goal's counter shows",
         [](Stage& s) {
             // One more than the counter can show; 999 is accepted above.
             s.isOrderNMission = true, s.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 1000});
         }},
        {"missionInfo[1].count: 5000 is more than the 999",  // an order of wafer is no order of layers
         [](Stage& s) {
             // The wafer on the board does not matter: the goal's type is OrderN, so its 5000 is
             // taken from the file and has to fit the counter.
             s.isOrderNMission = s.isWaferMission = true, Put(s, 2, {Wafer_floor, 1});
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Wafer, 5000});
         }},
        {"missionInfo[0].count: 1000 is more",  // a stele goal's count is the file's
         [](Stage& s) { s.missionInfo[0].count = 1000; }},
    };
    for (const auto& [fault, change] : cases) {
        Stage stage = SoundStage();
        change(stage);
        // Contains is enough, since one change may bring several faults. The text has to follow
        // the file's name directly, so each message is tested from its beginning.
        EXPECT_THAT(FindStageFaults(stage, "7.txt"), Contains(HasSubstr(std::string("7.txt: ") + fault)));
        // The same stage has to be refused by the call that throws.
        EXPECT_THROW(ValidateStage(stage, "7.txt"), InvalidStage);
    }
}

TEST(StageValidation, PlaysOddDesignsAndSaysWhatTheyLeadTo) {
    const struct {
        const char* remark;
        // What the remark says of the stage's start: won, lost, either of them possible, or open
        // when nothing is decided yet.
        AtStart foretells;
        void (*change)(Stage&);
    } cases[] = {
        {"missionInfo: the stage has no goal, so it is won as it starts", AtStart::Won,
         [](Stage& s) {
             s.missionInfo.clear(), s.limit_Move = 0;  // the clear comes first
             // The parts are found by comparing whole layers, so 4 and 69 have to be those that
             // SoundStage uses; with other numbers nothing would be erased.
             for (Pannels& cell : s.panels) std::erase(cell.listinfo, PanelData{PanelType::Stele, 4, 69});
         }},
        {"missionInfo: every goal is met as the stage starts, so the stage is won as it starts", AtStart::Won,
         [](Stage& s) { s.missionInfo[0].count = 0, s.limit_Move = 0; }},
        {"missionInfo[1]: it asks for -3, so this goal is met as the stage starts", AtStart::Open,
         [](Stage& s) {
             // A negative count is met at once like 0, but the stele goal is still open, so the
             // stage is not won.
             s.isBearMission = true, s.missionInfo.push_back({MissionType::Bear, MissionKind::Bear, -3});
         }},
        {"missionInfo[1]: there is no Bread_Block on the board, so this goal is met", AtStart::Open,
         [](Stage& s) {
             // The goal asks for what lies on the board, so the 9 in the file does not count and a
             // board without bread meets it.
             s.isOrderNMission = true, s.missionInfo.push_back({MissionType::OrderN, MissionKind::Bread, 9});
         }},
        {"missionInfo[1]: there is no IceCream_Block on the board", AtStart::Open,
         [](Stage& s) {
             // The creator does not count as an IceCream_Block, so there is none to ask for when
             // the stage starts.
             s.isIceCreamMission = true, Put(s, 2, {IceCream_Creator, -1});
             s.missionInfo.push_back({MissionType::IceCream, MissionKind::IceCream});
         }},
        {"missionInfo[1]: there is no time bomb on the board", AtStart::Open,
         [](Stage& s) {
             s.isOrderSMission = true, s.missionInfo.push_back({MissionType::OrderS, MissionKind::TimeBomb, 2});
         }},
        {"missionInfo[1]: no cell is left for jam to cover", AtStart::Open,
         [](Stage& s) {
             s.isJamMission = true, s.missionInfo.push_back({MissionType::Jam, MissionKind::Jam});
             // Adds jam to all 81 cells, so the number left to cover is 0.
             for (Pannels& cell : s.panels) cell.listinfo.push_back({Jam, -1});
         }},
        {"missionInfo[2]: it asks for all the Bread_Block on the board as missionInfo[1] does, and each Bread "
         "collected "
         "goes to the first",
         AtStart::Open,
         [](Stage& s) {
             s.isOrderNMission = true, Put(s, 2, {Bread_Block, 3});
             // Neither goal gives a number, as both take it from the board.
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Bread});
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Bread});
         }},
        {"missionInfo[1]: each stele found goes to the first stele goal while it is not met, and then the covers all "
         "go, so this one can never be met",
         AtStart::Open, [](Stage& s) { s.missionInfo.push_back(s.missionInfo[0]); }},
        {"missionInfo[1]: the first stele goal is met as the stage starts, so the first stele found goes to this one "
         "and then the covers all go: it asks for 2 and can never be met",
         AtStart::Open,
         [](Stage& s) {
             // The goal of 0 is met before play, so the one stele goes to the second goal. That
             // one wants 2, and no cover is left to uncover another.
             s.missionInfo = {{MissionType::Stele, MissionKind::Stele, 0}, {MissionType::Stele, MissionKind::Stele, 2}};
         }},
        {"missionInfo[2]: the first stele goal is met as the stage starts, so the first stele found goes to "
         "missionInfo[1] and then the covers all go: this one can never be met",
         AtStart::Open,
         [](Stage& s) {
             // The one stele goes to the second goal, which is then met, so the third gets nothing
             // although it asks for just one.
             s.missionInfo = {{MissionType::Stele, MissionKind::Stele, 0},
                              {MissionType::Stele, MissionKind::Stele, 1},
                              {MissionType::OrderN, MissionKind::Stele, 1}};
         }},
        {"missionInfo[0]: it asks for 2 steles and the stage has 1, so it can never be met", AtStart::Open,
         [](Stage& s) { s.missionInfo[0].count = 2; }},
        {"missionInfo[0]: the stage has no stele, so this goal can never be met", AtStart::Open,
         [](Stage& s) {
             // Without its six parts the stele is gone while its goal stays.
             for (Pannels& cell : s.panels) std::erase(cell.listinfo, PanelData{PanelType::Stele, 4, 69});
         }},
        {"missionInfo[1]: isOrderNMission is off, so nothing counts for this goal and it can never be met",
         AtStart::Open,
         [](Stage& s) {
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 5});
         }},
        {"missionInfo[1]: Wafer is a goal of the type Wafer, not OrderN: it asks at the start for the 5 that the file "
         "gives, as a goal of OrderN does, and takes what is collected of Wafer, which counts as one of Wafer",
         AtStart::Open,
         [](Stage& s) {
             // Both flags are on, so the mismatch of type and kind is what the remark is about,
             // not a flag that is off.
             s.isOrderNMission = s.isWaferMission = true;
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Wafer, 5});
         }},
        {"missionInfo[1]: Red is a goal of the type OrderN, not Jam: it asks at the start for every cell that jam can "
         "cover, as a goal of Jam does, and takes what is collected of Red, which counts as one of OrderN",
         AtStart::Open,
         [](Stage& s) {
             s.isOrderNMission = s.isJamMission = true;
             // 5000 is no fault here, though an OrderN goal may not exceed 999: this goal's number
             // comes from the cells that jam can cover.
             s.missionInfo.push_back({MissionType::Jam, MissionKind::Red, 5000});
         }},
        {"missionInfo[1]: Bread is a goal of the type OrderN, not IceCream: it asks at the start for all the "
         "IceCream_Block on the board",
         AtStart::Open,
         [](Stage& s) {
             s.isOrderNMission = s.isIceCreamMission = true, Put(s, 2, {IceCream_Block, 2});
             // Again the 5000 is ignored, because the type IceCream takes its number from the one
             // block put on the board.
             s.missionInfo.push_back({MissionType::IceCream, MissionKind::Bread, 5000});
         }},
        {"missionInfo[1]: isWaferMission is off, so nothing counts for this goal", AtStart::Open,
         [](Stage& s) {
             // What counts is the flag that belongs to the kind Wafer; isOrderNMission alone does
             // not make the goal count.
             s.isOrderNMission = true, s.missionInfo.push_back({MissionType::OrderN, MissionKind::Wafer, 5});
         }},
        {"missionInfo[4]: only the first four goals count", AtStart::Open,
         [](Stage& s) {
             s.isOrderNMission = true;
             // With the stele goal these make five, so Green at index 4 is the one past the limit.
             for (MissionKind kind : {MissionKind::Red, MissionKind::Orange, MissionKind::Yellow, MissionKind::Green})
                 s.missionInfo.push_back({MissionType::OrderN, kind, 5});
         }},
        {"limit_Move: 0, so the stage is lost as it starts", AtStart::Lost, [](Stage& s) { s.limit_Move = 0; }},
        {"TimeBomb_FirstCount: 0, so the time bombs on the board go off and the stage is lost at the first move",
         AtStart::Open, [](Stage& s) { s.items[2] = ItemType::TimeBomb, s.TimeBomb_FirstCount = 0; }},
        {"TimeBomb_FirstCount: -1, so the time bombs on the board go off and the stage is lost at the first move",
         AtStart::Open, [](Stage& s) { s.items[2] = ItemType::TimeBomb, s.TimeBomb_FirstCount = -1; }},
        {"items: no swap could make a match on the board, so the shuffle fails and the stage is lost as it starts",
         AtStart::Lost, [](Stage& s) { std::ranges::fill(s.items, ItemType::Donut); }},
        {"items: no swap could make a match",  // the shuffle comes before the goals are asked
         AtStart::Lost,
         [](Stage& s) {
             std::ranges::fill(s.items, ItemType::Donut);
             // Without goals the stage would be won as it starts, but a board of donuts has no
             // move, and the loss comes first.
             s.missionInfo.clear();
             for (Pannels& cell : s.panels) std::erase(cell.listinfo, PanelData{PanelType::Stele, 4, 69});
         }},
        {"items: a swap can make a match only if chance gives pieces that the shuffle leaves alone the colours",
         AtStart::Lost, [](Stage& s) { std::ranges::fill(s.items, ItemType::TimeBomb); }},
        {"items, cell 4 (x 4, y 0): the food stands on its exit, and is taken as the stage starts", AtStart::Either,
         [](Stage& s) {
             // Food standing on its exit is collected before the first move. What follows may go
             // either way, so the remark foretells neither outcome alone.
             Put(s, 4, {FoodArrive, -1}), s.items[4] = ItemType::Misson_Food2;
         }},
        {"items: 2 cells start without a piece, filled as the stage starts", AtStart::Either,
         [](Stage& s) { s.items[0] = s.items[1] = ItemType::None; }},
        {"scoreStar3: 0, so the first points light all three stars", AtStart::Open,
         [](Stage& s) { s.scoreStar1 = s.scoreStar2 = s.scoreStar3 = 0; }},
        {"scoreStar1: above scoreStar2, so the first star comes after the second", AtStart::Open,
         [](Stage& s) { s.scoreStar1 = 2500; }},
        {"scoreStar3: 4294967296 is above any score, so its star is never won", AtStart::Open,
         [](Stage& s) { s.scoreStar3 = std::int64_t{1} << 32; }},
    };
    for (const auto& [remark, foretells, change] : cases) {
        Stage stage = SoundStage();
        change(stage);
        const StageReview review = ReviewStage(stage, "7.txt");
        // A remark is not a fault, so each of these stages can still be played.
        EXPECT_THAT(review.faults, IsEmpty()) << remark;
        EXPECT_THAT(review.remarks,
                    Contains(AllOf(Field(&StageRemark::text, HasSubstr(std::string("7.txt: ") + remark)),
                                   Field(&StageRemark::foretells, foretells))))
            << remark;
        // Asks the review as a whole, not the single remark: a second remark that foretold
        // something else would show here. The stage without goals, for example, also has no moves,
        // and still must not be said to be lost.
        EXPECT_EQ(review.Foretells(AtStart::Won), foretells == AtStart::Won || foretells == AtStart::Either) << remark;
        EXPECT_EQ(review.Foretells(AtStart::Lost), foretells == AtStart::Lost || foretells == AtStart::Either)
            << remark;
    }
    // The base has nothing remarkable, so the remarks above come from the changes.
    EXPECT_THAT(ReviewStage(SoundStage(), "7.txt").remarks, IsEmpty());

    // The one stele found after a first goal met at the start meets a second that asks for one.
    Stage stage = SoundStage();
    // The goal of 0 is met at the start, the one stele goes to the second goal, and 1 is all that
    // it asks for.
    stage.missionInfo = {{MissionType::Stele, MissionKind::Stele, 0}, {MissionType::Stele, MissionKind::Stele, 1}};
    // Exactly one remark is allowed, so a warning that the second goal cannot be met would fail
    // the test.
    EXPECT_THAT(
        ReviewStage(stage, "7.txt").remarks,
        ElementsAre(Field(&StageRemark::text, HasSubstr("missionInfo[0]: it asks for 0, so this goal is met"))));
}

TEST(StageValidation, ChecksTheChosenRowsOfTheGivenWeightTables) {
    Stage stage = SoundStage();
    stage.Mystery_SettingType = MysterySettingType::Mystery_Hard;
    MysteryData mystery;
    // Three rows are too few to reach the one for Mystery_Hard.
    mystery.List_Prob.resize(3);
    S_TreeData trees;
    // Leaves 14 weights where 15 are needed.
    trees.List_Prob[0].pop_back();
    // Both tables are looked at in one call, and a missing row in the first does not hide the
    // short row in the second.
    EXPECT_THAT(FindStageFaults(stage, "7.txt", mystery, trees),
                ElementsAre(HasSubstr("no row Mystery_Hard"), HasSubstr("needs 15 weights")));
}

TEST(StageValidation, DamagedFilesEndInAnErrorOrAVerdict) {
    const std::string text = json::Write(SoundStage());
    // The seed is fixed, so a text that causes trouble comes again in the next run.
    std::mt19937 random(1);
    int unreadable = 0, unplayable = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            // Only the two kinds of error below are caught. Another exception ends the test as a
            // failure, and damage that leaves a valid stage is simply passed over.
            ValidateStage(json::Read<Stage>(Damaged(text, random)), "7.txt");
        } catch (const json::Error&) {
            ++unreadable;
        } catch (const InvalidStage&) {
            ++unplayable;
        }
    }
    // Shows that the damage reaches both ends: some texts cannot be read, and others are read but
    // refused as stages.
    EXPECT_GT(unreadable, 0);
    EXPECT_GT(unplayable, 0);
}
