/*
 * Covers layers that span several cells and act as one: cakes of four quarters, steles hidden
 * under covers, and jewel trees. Hits on separate cells feed one shared progress, whose end
 * reaches beyond the cells that were hit: a blast, covers cleared elsewhere, or gifts that land on
 * other pieces. Several tests bring a layer to the brink with Play and Hammer, check its state
 * there, and then give the last hit. Others break into that ending, because pooled panels and late
 * effects must not spill into their next use.
 */
#include <fmt/core.h>

#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/layers/CakePanel.h"
#include "match/layers/JewelTreePanel.h"
#include "match/layers/LayerTest.h"
#include "match/layers/StelePanel.h"

namespace {

using testing::IsEmpty;

/// A cake under a match that hits its two upper quarters, and bread that only its blast can reach.
Rows CakeBoard(int a, int others) {
    // A sits at (0, 1) under the match, with B to its right and C and D below them. The first
    // argument is A's number, the second that of the other three.
    return {"R R G R", fmt::format("+Cake_A{} +Cake_B{} # #", a, others),
            fmt::format("+Cake_C{0} +Cake_D{0} # +Bread5", others)};
}

// Rows 1 and 2 after a single blast: the bread has gone from 5 to 4. A second blast would show as
// 3.
const Rows kAfterOneBlast{"_ _ # #", "_ _ # +Bread_Block4"};

class CakeTest : public LayerTest {
protected:
    // Leaves row 0 out, so what remains of the match does not matter to the comparison. The board
    // needs at least three rows.
    Rows CakeRows() const { return {Shown()[1], Shown()[2]}; }
};

// The match hits A and B once each; the hammer then strikes A three times and C and D twice each.
// A stops at 1 and ignores the surplus, so the hits that count are 2 + 1 + 2 + 2 = 7. The eighth,
// on B, clears the whole cake.
TEST_F(CakeTest, EachQuarterTakesTwoHitsAndTheEighthSetsOffTheBlast) {
    Start(Small(CakeBoard(3, 3)));
    const Skeleton& cake = *Cell(0, 1).GetPanel<CakePanel>()->m_animation;
    Play({3, 0}, {2, 0});
    Hammer(0, 1, 3);
    Hammer(0, 2, 2);
    Hammer(1, 2, 2);
    EXPECT_EQ(CakeRows(), (Rows{"+Cake_A +Cake_B2 # #", "+Cake_C +Cake_D # +Bread_Block5"}));
    Rows bites;
    // A hit that counts plays on a track of its own, two tracks to a quarter. Track 3 is still
    // empty because B has had just one hit.
    for (int track = 0; track < 8; ++track) bites.emplace_back(cake.AnimationName(track));
    EXPECT_EQ(bites, (Rows{"play01", "play02", "play03", "", "play05", "play06", "play08", "play07"}));

    Hammer(1, 1);
    EXPECT_EQ(CakeRows(), kAfterOneBlast);
    EXPECT_FALSE(Cell(1, 2).IsCakeBoard);
}

// Seven hits go to D alone, then the match strikes A and B at once as the eighth and ninth.
TEST_F(CakeTest, ANinthHitSetsOffNoSecondBlast) {
    Start(Small(CakeBoard(9, 9)));
    Hammer(1, 2, 7);
    Play({3, 0}, {2, 0});
    EXPECT_EQ(CakeRows(), kAfterOneBlast);
}

// The match hits A and B and removes A, and six hits on D bring the sum to eight. In between, B
// has a picture of its own, and the count goes on without the first quarter.
TEST_F(CakeTest, ItOutlastsItsFirstQuarter) {
    Start(Small(CakeBoard(1, 9)));
    Play({3, 0}, {2, 0});
    EXPECT_EQ(ShownAt(0, 1), "_");
    EXPECT_EQ(Cell(1, 1).GetPanel<CakePanel>()->m_SpriteRender->GetSprite(), engine::GetSprite("panel_cake_b"));
    Hammer(1, 2, 6);
    EXPECT_EQ(CakeRows(), kAfterOneBlast);
}

// The blast empties the row of B and Y, yet the second cake keeps its number of 3 on all quarters.
TEST_F(CakeTest, ABlastSparesAnotherCake) {
    Start(Small({"+Cake_A9 +Cake_B9", "+Cake_C9 +Cake_D9", "B Y", "+Cake_A3 +Cake_B3", "+Cake_C3 +Cake_D3"}));
    Hammer(0, 0, 8);
    EXPECT_EQ(Shown(), (Rows{"_ _", "_ _", "_ _", "+Cake_A3 +Cake_B3", "+Cake_C3 +Cake_D3"}));
}

// The number after the equals sign is the index of the stele's anchor cell, counted row by row
// with nine to a row: 18 is (0, 2). The match bares (0, 0) but leaves a cover of 1 at (1, 0), so
// no stele is found yet and the goal stays at 2.
TEST_F(LayerTest, ASteleIsFoundWithItsLastCoverAndTheLastSteleClearsAllCovers) {
    Start(Small({"R+Stele1=0+Stele_Hide R+Stele1=0+Stele_Hide2 G R+Stele_Hide3", "# # # #", "+Stele3=18 +Stele3=18 # #",
                 "+Stele3=18 +Stele3=18+Stele_Hide # #"}));
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown().front(), "+Stele +Stele+Stele_Hide _ G+Stele_Hide3");
    EXPECT_EQ(GoalsLeft().front(), 2);

    Hammer(1, 3);
    EXPECT_EQ(Shown(), (Rows{"+Stele +Stele+Stele_Hide _ G+Stele_Hide3", "# # # #", "_ _ # #", "_ _ # #"}));
    EXPECT_EQ(GoalsLeft().front(), 1);

    // This bares the last stele, which also clears the cover of 3 in column 3 that had not been
    // hit.
    Hammer(1, 0);
    EXPECT_EQ(Shown().front(), "_ _ _ G");
    EXPECT_TRUE(Cell(3, 0).IsJamPanelPossible());
    EXPECT_TRUE(game.RunUntil([] { return Missions().List_MsInfo_UI.front().count == 0; }, 5));
}

// Cell (0, 0) has the last cover of the first stele. Finding that stele lifts the cover at (2, 0)
// as well, but the second stele, though now bare, is not counted: the goal drops by one, from 2 to
// 1 or from 1 to 0.
TEST_F(LayerTest, AfterAFirstSteleGoalMetAtTheStartOneSteleIsFoundForTheNextAndThenEveryCoverGoes) {
    for (const int second : {1, 2}) {
        Stage stage = Small({"R+Stele1=0+Stele_Hide R+Stele1=0 G+Stele1=2+Stele_Hide B+Stele1=2", "# # # #"});
        stage.missionInfo = {{MissionType::Stele, MissionKind::Stele, 0},
                             {MissionType::Stele, MissionKind::Stele, second}};
        Start(stage);
        Hammer(0, 0);
        EXPECT_EQ(Shown().front(), "_ R G+Stele B+Stele") << second;
        EXPECT_EQ(GoalsLeft(), (std::vector{0, second - 1}));
        EXPECT_EQ(Match().m_MatchState != MatchState::Playing, second == 1) << "won when the second asks for one";
    }
}

TEST_F(LayerTest, ASteleListsItsCellsFromItsAnchorAndCentresItsPicture) {
    Start(Small({"+Stele4=0 +Stele4=0 +Stele4=0 _", "+Stele4=0 +Stele4=0 +Stele4=0 _", "_ _ _ _"}));
    StelePanel& stele = *Cell(0, 0).GetPanel<StelePanel>();
    constexpr float kHalf = MatchDefine::BoardWidth / 2;
    EXPECT_EQ(stele.m_SpriteRender->GetNode().LocalPosition(), Vec3(2 * kHalf, -kHalf, 0));

    using Cells = std::vector<Point>;
    // The middle lies (width - 1) halves to the right of the anchor and (height - 1) halves down:
    // 3X2 gives 2 and -1. Type 0 has no cells and no offset.
    const std::tuple<SteleType, Cells, Vec3> shapes[] = {
        {SteleType::Stele_2X1, {{0, 0}, {1, 0}}, {kHalf, 0, 0}},
        {SteleType::Stele_1X2, {{0, 0}, {0, 1}}, {0, -kHalf, 0}},
        {SteleType::Stele_2X2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {kHalf, -kHalf, 0}},
        {SteleType::Stele_3X2, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, {2 * kHalf, -kHalf, 0}},
        {SteleType::Stele_2X3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, {kHalf, -2 * kHalf, 0}},
        {SteleType{0}, {}, {0, 0, 0}},
    };
    for (const auto& [type, cells, middle] : shapes) {
        // One panel is reshaped again and again, so the call has to replace its list, not add to
        // it. The order is compared too: 2X3 goes column by column, 2X2 and 3X2 row by row.
        stele.SetSteleBoards(type);
        Cells listed;
        for (const Board* cell : stele.m_ListSteleBoard) listed.push_back({cell->X(), cell->Y()});
        EXPECT_EQ(listed, cells) << static_cast<int>(type);
        EXPECT_EQ(StelePanel::GetCorrectPos(static_cast<int>(type)), middle) << static_cast<int>(type);
    }
}

TEST_F(LayerTest, CoversWhoseHitsAreUnderWayWhenTheLastSteleIsFoundGoBackToThePoolOnce) {
    Start(Small({"R+Stele_Hide2 R+Stele1=1+Stele_Hide G+Stele1=1+Stele_Hide R"}));
    // Swap, unlike Play in the other tests, leaves the turn running, so the wait below can stop at
    // the moment the goal reaches 0.
    Swap({3, 0}, {2, 0});
    ASSERT_TRUE(game.RunUntil([] { return GoalsLeft().front() == 0; }));
    // Whichever are in the pool by now are taken out again: a second return would take them from their new cell.
    std::vector<Handle<Panel>> reused;
    reused.reserve(3);
    for (int i = 0; i < 3; ++i) reused.emplace_back(Cell(8, 0).GenPanel(PanelType::Stele_Hide, 1, 0));
    FinishTurn();
    ExpectSoundBoard();
    EXPECT_EQ(Shown(), Rows{"_ _ _ G"});
    for (const Handle<Panel>& cover : reused) EXPECT_TRUE(cover);
}

class JewelTreeTest : public LayerTest {
protected:
    void StartWithTree() {
        Stage stage = Small({"R R G R", "+JewelTree_A +JewelTree_B # #", "+JewelTree_C +JewelTree_D # #"});
        // The two lists are paired by position, which gives the gifts R*, Y-, G| and Bx.
        stage.JewelTreeItem = {ItemType::Bomb, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C};
        stage.JewelTreeItemColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE};
        Start(stage);
    }
    // The tree is looked up on every call, since a new Start may put another panel in the cell.
    static JewelTreePanel& Tree() { return *Cell(0, 1).GetPanel<JewelTreePanel>(); }
    static auto JewelsShown() {
        return std::ranges::count_if(Tree().m_ListJewel, [](auto* jewel) { return jewel->GetNode().IsActive(); });
    }
    static Rows SpecialPieces() {
        Rows pieces;
        for (const Board* cell : Match().m_ListBoard) {
            if (cell->m_item && cell->m_item->IsSpecialItem()) pieces.push_back(ShownAt(cell->X(), cell->Y()));
        }
        return pieces;
    }
};

// The match touches A and B together but grows one jewel. Two hammer hits make three, still
// without a gift; the fourth takes the jewels away and brings all four gifts.
TEST_F(JewelTreeTest, HitsThatComeTogetherGrowOneJewelAndTheFourthBringsTheGifts) {
    StartWithTree();
    Play({3, 0}, {2, 0});
    EXPECT_EQ(JewelsShown(), 1);
    Hammer(1, 2, 2);
    EXPECT_EQ(JewelsShown(), 3);
    EXPECT_THAT(SpecialPieces(), IsEmpty());

    Hammer(0, 2);
    EXPECT_EQ(JewelsShown(), 0);
    EXPECT_THAT(SpecialPieces(), testing::UnorderedElementsAre("R*", "Y-", "G|", "Bx"));
}

// Two B* stand there from the start, so four special pieces at the end mean that two of the four
// gifts landed, which fits the two plain pieces R and G.
TEST_F(JewelTreeTest, GiftsWithoutATargetGoBackToThePool) {
    Stage stage = WithoutRefill({"+JewelTree_A +JewelTree_B . R . B* B*", "+JewelTree_C +JewelTree_D . G . . ."});
    stage.JewelTreeItem.assign(Stage::kJewelCount, ItemType::Bomb);
    Start(stage);
    Hammer(0, 0, 4);
    EXPECT_EQ(SpecialPieces().size(), 4u);
}

// The first stage is left 30 frames after its fourth hit emptied the jewels. One match in the new
// stage then has to show exactly one jewel, with nothing carried over from the earlier tree.
TEST_F(JewelTreeTest, ItRestsOnceTheGoalsAreMetAndANewStageEndsItsWork) {
    StartWithTree();
    Hammer(0, 1, 3);
    Swap({3, 0}, {2, 0});
    ASSERT_TRUE(game.RunUntil([] { return Tree().JewelCnt == 0; }));
    game.Frames(30);

    StartWithTree();
    Play({3, 0}, {2, 0});
    EXPECT_EQ(JewelsShown(), 1);

    // With the goal at 0 the next hit grows no jewel, so the count stays at 1.
    Missions().List_MsInfo_PC.front().count = 0;
    Cell(0, 1).PanelBrust(nullptr);
    EXPECT_EQ(JewelsShown(), 1);
}

}  // namespace
