/*
 * Follows a burst from the moment it is set off until its cell is free, and checks the score,
 * goals, layers and neighbours along the way. Probe layers and slow pieces replace real ones where
 * a test has to count hits or choose when a burst completes. Bursts are set off directly on a cell
 * and then run out, or come from a played match where the combo factor matters. Several tests
 * destroy a piece or layer, or start another stage, while something is still pending, because a
 * late completion must not touch what has taken its place.
 */
#include <climits>

#include "SmallBoardTest.h"
#include "engine/Scene.h"
#include "match/layers/PanelManager.h"
#include "match/pieces/ItemManager.h"
#include "match/pieces/MysteryItem.h"
#include "scenes/stage/LayerParts.h"
#include "scenes/stage/PieceParts.h"

namespace {

constexpr int kPlainScore = 20;
// Not a multiple of 20, so a total shows whether a layer had a share in it: 27 is one piece and
// one layer.
constexpr int kLayerScore = 7;
// Frames from a burst to the freeing of its cell: after 14 the piece is still there, and the 15th
// clears it.
constexpr int kDestroyFrames = 15;

/// A layer that takes every hit that it is offered, and counts its reports.
struct ProbeLayer final : Panel {
    // Answers before it returns, so a test can read Defence straight after a hit without running a
    // frame.
    void Brust(Board* /*arroundRoot*/, Answer Complete) override {
        --Defence;
        Complete(true, this);
    }
    void MissionApply() override { ++reports; }

    int reports = 0;
};

/// A piece that leaves it to the test when its burst completes.
struct SlowPiece final : Item {
    void Brust(Action Complete) override { finish = std::move(Complete); }
    void Take(Action Complete) override { finish = std::move(Complete); }

    // Holds nothing until Brust or Take has been called, and a later call replaces the earlier
    // completion.
    Action finish;
};

class BoardBurstTest : public SmallBoardTest {
protected:
    /// Lays a probe of that type, with all flags on, over the cell.
    ProbeLayer& Cover(Board& cell, PanelType type, int defence) {
        auto& rows = PanelManager::Instance()->List_Panel;
        // Put in front of the real row for this type so that GenPanel picks the probe, and taken
        // out again at once so that later layers of the type are real ones. The cast by reference
        // throws if some other layer was made.
        rows.insert(rows.begin(), {type, &m_layer});
        Panel* layer = cell.GenPanel(type, defence, 0);
        rows.erase(rows.begin());
        return dynamic_cast<ProbeLayer&>(*layer);
    }

    SlowPiece& PutSlowPiece(Board& cell) {
        auto& rows = ItemManager::Instance()->List_Item;
        rows.insert(rows.begin(), {ItemType::Normal, &m_piece});
        Item* piece = cell.GenItem(ItemType::Normal, ColorType::RED, false, false, false);
        rows.erase(rows.begin());
        return dynamic_cast<SlowPiece&>(*piece);
    }

    // The first flag marks a burst as ranged. It is off here, so the cell is taken at once even
    // when there is a delay.
    static void Burst(Board& cell, float delay = 0) { cell.Brust(false, delay, false, true); }

    /// Until whatever has been set off is over, although no move has begun a turn.
    void RunOut() {
        // These 30 frames also cover a delayed burst: 0.1 seconds are 6 frames, and 15 more free
        // the cell.
        game.Frames(2 * kDestroyFrames);
        FinishTurn();
        ExpectSoundBoard();
    }

private:
    // Static, because the manager's rows are given its address, which must stay valid beyond a
    // single test.
    static inline const Template m_layer{
        "ProbeLayer", [](Node& node) { board_parts::AddLayer<ProbeLayer>(node, {}).DestoryScore = kLayerScore; }};
    static inline const Template m_piece{
        "SlowPiece", [](Node& node) { board_parts::AddPiece<SlowPiece>(node, {}).DestoryScore = 100; }};
};

TEST_F(BoardBurstTest, ABurstScoresAtOnceAndReportsOnceWhenItsCellIsFreed) {
    Start(Closed({"O G"}));
    Burst(Cell(0, 0));
    // A cell that is already bursting ignores a second burst: the score stays at 20 and does not
    // become 40.
    Burst(Cell(0, 0));
    // One frame short of the end the score has been counted but the goal has not; that waits for
    // the cell to be freed.
    game.Frames(kDestroyFrames - 1);
    EXPECT_EQ(Match().GameScore, kPlainScore);
    EXPECT_TRUE(Cell(0, 0).IsItemBrusting);
    EXPECT_EQ(GoalsLeft()[0], 999);

    game.Frames(1);
    EXPECT_EQ(Shown(), Rows{"_ G"});
    EXPECT_EQ(GoalsLeft()[0], 998);
    EXPECT_EQ(Match().m_StepType, StepType::Matching);
}

TEST_F(BoardBurstTest, ADelayTakesTheCellAtOnceUnlessTheBurstIsRanged) {
    Start(Closed({"R G"}));
    Cell(0, 0).Brust(false, 0.1f, false, false);
    Cell(1, 0).Brust(true, 0.1f, false, false);
    EXPECT_TRUE(Cell(0, 0).IsItemBrusting);
    EXPECT_FALSE(Cell(1, 0).IsItemBrusting);
    // 6 frames of delay and 14 of the 15 for the burst. Both cells clear on the next frame, so the
    // ranged one loses no time by being marked later.
    game.Frames(6 + kDestroyFrames - 1);
    EXPECT_EQ(Shown(), Rows{"R G"});
    game.Frames(1);
    EXPECT_EQ(Shown(), Rows{"_ _"});
}

TEST_F(BoardBurstTest, EachWaveOfATurnScoresOnceMoreThanTheLast) {
    Start(Closed({"G _ _", "R Y Y", "Y R R"}));
    // The swap completes a row of Y and a row of R together, so six pieces score with the same
    // factor: 120.
    Play({0, 1}, {0, 2});
    EXPECT_EQ(Match().GameScore, 6 * kPlainScore) << "two matches in one wave";

    Start(Closed({"Y . .", "R . .", "G R .", "R Y Y"}));
    // The swap lines up three R in the first column for 60. Their going lets the upper Y fall
    // beside the other two, and that second wave counts double, 120 more.
    Play({1, 2}, {0, 2});
    EXPECT_EQ(Shown(), (Rows{"_ . .", "_ . .", "_ _ .", "_ G _"}));
    EXPECT_EQ(Match().GameScore, 3 * kPlainScore + 3 * 2 * kPlainScore);
    EXPECT_EQ(Match().ComboCnt, 1);

    Match().ComboCnt = 5;
    // The burst of the remaining G adds a plain 20 to the 180 despite a combo of 5.
    Cell(1, 3).Brust(false, 0, false, false);
    RunOut();
    EXPECT_EQ(Match().GameScore, 10 * kPlainScore) << "only a match is multiplied";
}

TEST_F(BoardBurstTest, TheScoreHoldsAtTheLargestNumberInsteadOfWrappingRound) {
    Start(Closed({"G _ _", "R Y Y", "Y R R"}));
    Cover(Cell(1, 2), PanelType::Wafer_floor, 1);
    // Leaves room for a single piece, while the move bursts six and also hits a layer.
    Match().GameScore = INT_MAX - kPlainScore;
    Match().ComboCnt = INT_MAX / 2;
    Play({0, 1}, {0, 2});
    EXPECT_EQ(Match().GameScore, INT_MAX);
}

TEST_F(BoardBurstTest, ALayerReportsEveryHitAndGoesWithItsLast) {
    Start(Closed({"R G"}));
    const ProbeLayer& layer = Cover(Cell(0, 0), PanelType::Wafer_floor, 2);
    Burst(Cell(0, 0));
    // This hit comes from beside while the layer is still busy with the first, so Defence goes
    // from 2 to 1 and not to 0.
    Cell(0, 0).PanelBrust(&Cell(1, 0));
    EXPECT_EQ(layer.Defence, 1) << "a layer that has just been hit is spared hits from beside";
    RunOut();
    EXPECT_EQ(layer.reports, 1);
    EXPECT_EQ(Match().GameScore, kPlainScore + kLayerScore);

    // The piece has already gone, so this burst meets only the layer, whose Defence falls from 1
    // to 0.
    Burst(Cell(0, 0));
    RunOut();
    EXPECT_EQ(layer.reports, 2);
    EXPECT_TRUE(Cell(0, 0).Empty());
}

TEST_F(BoardBurstTest, AHitFindsTheTopmostLayerThatCanFeelIt) {
    Start(Closed({"R _"}));
    Board& cell = Cell(1, 0);
    ProbeLayer& low = Cover(cell, PanelType::Bread_Block, 9);
    ProbeLayer& high = Cover(cell, PanelType::Lolly_Cage, 9);
    // Makes the upper layer deaf to hits from beside, so the first burst passes it by and reaches
    // the lower one.
    high.ArountBrust = false;
    const ProbeLayer& jam = Cover(cell, PanelType::Jam, 9);
    const auto defences = [&] { return std::vector{low.Defence, high.Defence, jam.Defence}; };

    Burst(Cell(0, 0));
    RunOut();
    EXPECT_EQ(defences(), (std::vector{8, 9, 9}));
    // A burst in the cell itself is felt by the upper layer, which then spares the lower. The jam
    // is passed over both times.
    Burst(cell);
    RunOut();
    EXPECT_EQ(defences(), (std::vector{8, 8, 9}));
    high.PanelBrust = false;
    Burst(cell);
    RunOut();
    EXPECT_EQ(defences(), (std::vector{8, 8, 9})) << "a layer that takes no hits shields those below";
}

TEST_F(BoardBurstTest, AnObstaclePieceBurstsWithItsNeighbourButPassesNothingOn) {
    Start(Closed({"R G B"}));
    // Marks both pieces as ones that burst when a neighbour does. The burst of R takes G along,
    // but it stops there: B stays, and so does the layer under G.
    Cell(1, 0).m_item->ArountBrust = Cell(2, 0).m_item->ArountBrust = true;
    const ProbeLayer& under = Cover(Cell(1, 0), PanelType::Wafer_floor, 9);
    const ProbeLayer& shielded = Cover(Cell(2, 0), PanelType::Wafer_floor, 9);
    Burst(Cell(0, 0));
    Cell(2, 0).PanelBrust(nullptr);
    RunOut();
    EXPECT_FALSE(Cell(1, 0).m_item);
    EXPECT_TRUE(Cell(2, 0).m_item);
    EXPECT_EQ(under.Defence, 9);
    EXPECT_EQ(shielded.Defence, 9);

    // A cage lies over the piece and takes the hit that the floor under the same piece was spared.
    const ProbeLayer& cage = Cover(Cell(2, 0), PanelType::Ice_Cage, 9);
    Cell(2, 0).PanelBrust(nullptr);
    EXPECT_EQ(cage.Defence, 8);
}

TEST_F(BoardBurstTest, WhatGoesWhileItIsBurstingLeavesNoCellBusy) {
    Start(Closed({"R G B Y"}));
    // Leaves four things unfinished: a delayed burst, a burst and a take that wait for the test,
    // and a hit layer on its way out.
    Burst(Cell(0, 0), 0.1f);
    SlowPiece& late = PutSlowPiece(Cell(1, 0));
    Burst(Cell(1, 0));
    PutSlowPiece(Cell(2, 0));
    Cell(2, 0).Take();
    ProbeLayer& layer = Cover(Cell(3, 0), PanelType::Wafer_floor, 1);
    Cell(3, 0).PanelBrust(nullptr);

    for (int x : {0, 1, 2}) Cell(x, 0).ItemDestroy();
    // Completes a burst whose piece has already been destroyed; the cell must take no notice.
    late.finish();
    Cell(3, 0).PanelDestroy(&layer);
    // The same object now serves another cell, so the end of its earlier life must neither report
    // nor remove it there.
    ASSERT_EQ(&Cover(Cell(0, 0), PanelType::Wafer_floor, 1), &layer) << "the pool hands it out again";
    RunOut();
    EXPECT_EQ(Cell(0, 0).GetPanel<ProbeLayer>(), &layer);
    EXPECT_TRUE(layer.IsRunning());
    EXPECT_EQ(layer.reports, 0);
}

TEST_F(BoardBurstTest, NothingThatWasSetOffReachesTheNextStage) {
    const Stage stage = Closed({"R G B Y"});
    Start(stage);
    SlowPiece& late = PutSlowPiece(Cell(0, 0));
    // Left behind on purpose: if the new stage kept it, a rainbow could turn up in the first cell.
    Cell(0, 0).m_NextItemType = ItemType::Rainbow;
    Burst(Cell(0, 0));
    Cell(1, 0).Brust(true, 30, false, false);
    Burst(Cell(2, 0), 30);
    Burst(Cell(3, 0));

    Start(stage);
    late.finish();
    // 31 seconds, to get past both delays of 30 seconds set in the old stage.
    game.Frames(31 * 60);
    EXPECT_EQ(Shown(), Rows{"R G B Y"});
    EXPECT_EQ(Match().GameScore, 0);
    // Shows that the cell has not been left deaf by its unfinished burst, and that nothing takes
    // the place of the piece.
    Burst(Cell(0, 0));
    RunOut();
    EXPECT_EQ(Shown(), Rows{"_ G B Y"});
}

TEST_F(BoardBurstTest, AMysteryPieceBecomesWhatItsWeightsDraw) {
    using enum MysteryItemType;
    // The last two rows draw the same outcome: on a belt neither the bomb nor the ice is given and
    // a plain piece remains, whereas a rainbow is allowed there.
    const struct {
        MysteryItemType outcome;
        bool isOnBelt;
        const char* shown;
    } cases[] = {
        {Normal, false, "G"},
        {XLine, false, "G-"},
        {Rainbow, true, "@"},
        {Bread3, false, "+Bread_Block3"},
        {Bomb_Ice, false, "G*+Ice_Cage"},
        {Bomb_Ice, true, "G"},
    };
    UseBareLayers({PanelType::Bread_Block, PanelType::Ice_Cage}, false);
    for (const auto& [outcome, isOnBelt, shown] : cases) {
        Start(Closed({"G:Mystery"}));
        MysteryData weights;
        weights.List_Prob[0][static_cast<int>(outcome)] = 1;
        // Totals are worked out from the weights, so this has to follow the line that sets them.
        // With one weight above zero, the draw is certain.
        weights.InitTotal();
        ItemManager::Instance()->m_MysteryData = weights;
        Cell(0, 0).IsConveyerBeltBoard = isOnBelt;

        Burst(Cell(0, 0));
        RunOut();
        EXPECT_EQ(Shown(), Rows{shown});
        EXPECT_EQ(MysteryItem::m_Count, 0);
    }
}

TEST_F(BoardBurstTest, AWeightTableThatLacksTheRowOrItsColumnsDrawsAPlainPiece) {
    // Only the first row can be drawn from: its single weight is in column 4. The other settings
    // meet a row without weight, an empty row or no row, and must not read past the end.
    S_TreeData table{.List_Prob = {{0, 0, 0, 0, 7}, {0}, {}}, .total = {}};
    table.InitTotal();
    using enum S_TreeSettingType;
    EXPECT_EQ(table.Draw(Basic), S_TreeItemType::Bomb);
    for (const S_TreeSettingType row : {Easy, Normal, Hard}) EXPECT_EQ(table.Draw(row), S_TreeItemType::Normal);
}

TEST_F(BoardBurstTest, AnotherColourIsNotSoughtForEver) {
    Start(Closed({"R"}));
    Match().m_AppearColor = {ColorType::RED};
    // With no other colour on the board the piece's own is returned, where a search for a
    // different one would never end.
    EXPECT_EQ(Cell(0, 0).m_item->GetRandomOtherColor(), ColorType::RED);
    Match().m_AppearColor = {ColorType::RED, ColorType::BLUE};
    // The draw is random, so it is repeated to make an occasional RED show up.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Cell(0, 0).m_item->GetRandomOtherColor(), ColorType::BLUE);
}

}  // namespace
