/*
 * Reads sketches and compares the resulting stages cell by cell with what the drawing and its
 * rules ask for. The tests go from mirrored grids and arrows to shapes of several cells, then to
 * rules for goals and spawns, and end with sketches that must be refused. Several grids side by
 * side describe the same cells, and their marks are combined.
 */
#include <gmock/gmock.h>

#include "frame/data/Json.h"
#include "match/StageValidation.h"
#include "stages/Draw.h"
#include "stages/Sketched.h"

namespace {

using enum PanelType;
using stages::CellAt;
using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<PanelData>& LayersAt(const Stage& stage, int x, int y) {
    return stage.panels[CellAt(x, y)].listinfo;
}

// "x" mirrors about the last column, which is not repeated, so 3 columns become 5; "yy" repeats
// the last row, so 2 rows become 4. The "w" drawn at 1,0 therefore also lands at 3,3, and the "b"
// at 0,1 also at 4,2.
TEST(SketchTest, MirrorsGridsAndStacksThemAsTheEditorDoes) {
    const Stage stage = Sketched(R"(goals wafer
                                    key w=R*+Lolly2
                                    board x yy
                                    .w-  .2.
                                    bV-  1..  // bread over a wafer)");
    const PanelData floor{Default_Full, -1};
    // Layers are listed from the floor up: the wafer of the second grid comes before the cage that
    // the key in the first grid adds.
    EXPECT_THAT(LayersAt(stage, 3, 3), ElementsAre(floor, PanelData{Wafer_floor, 2}, PanelData{Lolly_Cage, 2}));
    EXPECT_EQ(stage.items[CellAt(3, 3)], ItemType::Bomb);
    EXPECT_EQ(stage.colors[CellAt(3, 3)], ColorType::RED);
    EXPECT_THAT(LayersAt(stage, 4, 2), ElementsAre(floor, PanelData{Wafer_floor, 1}, PanelData{Bread_Block, 2}));
    EXPECT_EQ(stage.items[CellAt(4, 2)], ItemType::None);
    EXPECT_THAT(LayersAt(stage, 3, 1), ElementsAre(PanelData{Creator_Empty, -1}));
    // Column 5 lies just outside the five mirrored columns.
    EXPECT_THAT(LayersAt(stage, 5, 1), ElementsAre(PanelData{Default_Empty, -1}));
    EXPECT_TRUE(stage.DropDirs.empty());
}

// A direction names the side a piece comes from, so "v" gives U and ">" gives L. The ">" at 1,0 is
// mirrored to "<" at 3,0, which is fed from the right. Its path runs on through the empty cells to
// the edge of the board, so 8,0 holds R as well, just as 0,0 holds L for the arrow at 1,0.
TEST(SketchTest, ArrowsAreMirroredAndLeadThroughHoles) {
    const Stage stage = Sketched("goals red:9\nboard x\n.--  .>v\n---  ..v  ..>  ..<");
    EXPECT_TRUE(stage.isUseGravity);
    EXPECT_THAT(stage.DropDirs[CellAt(0, 0)], ElementsAre(DROP_DIR::L));
    EXPECT_THAT(stage.DropDirs[CellAt(3, 0)], ElementsAre(DROP_DIR::R));
    EXPECT_THAT(stage.DropDirs[CellAt(8, 0)], ElementsAre(DROP_DIR::R));
    EXPECT_THAT(stage.DropDirs[CellAt(2, 1)], ElementsAre(DROP_DIR::U, DROP_DIR::R, DROP_DIR::L));
}

TEST(SketchTest, ShapesOfSeveralCellsComeOutValid) {
    const Stage stage = Sketched(R"sketch(goals stele
                                    steles 2x3@0,2
                                    belt 2,2 4,2 4,3 2,3
                                    board
                                    CCCCWW.)
                                    CCCCWW.-
                                    6-----.-
                                    ------.-
                                    -----(.-)sketch");
    EXPECT_THAT(FindStageFaults(stage, "sketch"), testing::IsEmpty());
    // The four C in each of two rows make two cakes of 2x2 cells, and 3,1 is the last cell of the
    // second.
    EXPECT_EQ(LayersAt(stage, 3, 1).back(), (PanelData{Cake_D, 3}));
    EXPECT_EQ(LayersAt(stage, 0, 2).back(), (PanelData{Stele_Hide, 3}));
    EXPECT_EQ(LayersAt(stage, 1, 4).back(), (PanelData{Stele_Hide, 1}));
    // The two brackets are the ends of one pair, and the shared value ties them together.
    EXPECT_EQ(LayersAt(stage, 5, 4).back().value, LayersAt(stage, 7, 0).back().value);

    using enum ConveyerBeltDir;
    const auto beltAt = [&](int x, int y) {
        return json::Read<ConveyerBeltInfo>(LayersAt(stage, x, y).back().addData);
    };
    // Only the corners are given and the cells between are filled in. Each piece names the side it
    // comes from, the side it leads to and the cell where the belt starts. The end at 2,3 leads up
    // to 2,2, which closes the loop.
    EXPECT_EQ(beltAt(2, 2), (ConveyerBeltInfo{ConveyerBeltType::Start, Bottom, Right, CellAt(2, 2)}));
    EXPECT_EQ(beltAt(4, 2), (ConveyerBeltInfo{ConveyerBeltType::Mid, Left, Bottom, CellAt(2, 2)}));
    EXPECT_EQ(beltAt(2, 3), (ConveyerBeltInfo{ConveyerBeltType::End, Right, Top, CellAt(2, 2)}));
}

TEST(SketchTest, RulesSetGoalsTheirFlagsAndSpawns) {
    const Stage stage = stages::WithGoalsCounted(Sketched(R"(goals bread mint parfait:4 bomb_line:2
                                                             colors RBOG
                                                             spawn timebomb max=3 fuse=9 columns=04
                                                             set JewelTreeItem=Bomb,Bomb,Rainbow,Ghost
                                                             board x
                                                             F-F
                                                             ---
                                                             ---
                                                             c-a)"));
    // Goals without a number are counted from the mirrored board: "c" stands there twice with 3
    // layers and "a" once, on the middle column, with 1, so bread is 3 + 3 + 1 = 7. Parfait and
    // Bomb_Line keep the numbers written in the sketch.
    EXPECT_EQ(stages::GoalsAsText(stage), "Bread 7, MintCake 2, Parfait 4, Bomb_Line 2");
    EXPECT_TRUE(stage.isOrderNMission && stage.isFoodMission && stage.isOrderSMission && !stage.isWaferMission);
    EXPECT_THAT(stage.appearColor, ElementsAre(1, 0, 1, 1, 0, 1));
    // Each digit of "columns=04" is a column of its own, so columns 0 and 4 are switched on.
    EXPECT_THAT(stage.TimeBombSpawnLine, ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(stage.TimeBomb_MaxExist, 3);
    EXPECT_EQ(stage.TimeBomb_FirstCount, 9);
    EXPECT_EQ(stage.JewelTreeItem.back(), ItemType::Ghost);
}

TEST(SketchTest, SaysWhatItCannotRead) {
    // Each sketch has one mistake, and the message must contain the text beside it. In the "too
    // large" case, 6 columns mirrored by "x" would need 11, and the board has 9.
    const std::pair<const char*, const char*> kCases[] = {
        {"board\n---", "no goal"},
        {"goals red:1\nboard\n---\n--", "not as long"},
        {"goals red:1\nboard\n-$-", "'$' stands for nothing"},
        {"goals red:1\nboard x\n------", "too large"},
        {"goals red:1\nboard\n1-- J..", "cannot share the cell 0,0"},
        {"goals red:1\nboard\n(--", "only one end"},
        {"goals red:1\nbelt 0,0 3,0\nboard\n---", "no cell at 3,0"},
        {"goals red:1\nset Moves=3\nboard\n---", "no Moves"},
    };
    for (const auto& [sketch, fault] : kCases) {
        EXPECT_THAT([text = sketch] { Sketched(text); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(fault)));
    }
}

}  // namespace
