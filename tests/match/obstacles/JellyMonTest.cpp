/*
 * Follows the JellyMon piece from its meals to its jump. Matches of its colour feed it and raise
 * m_EatCnt; once it is full, a tap picks it up and a second tap names the cell where it lands,
 * hungry again, and blasts the ring around it. The choice lives in static members of JellyMon and
 * in the touch state of the match, so the tests check that these agree and that a new stage starts
 * without them. Further tests bring in butterflies, a rainbow and a belt.
 */
#include "match/obstacles/ObstacleTest.h"
#include "match/pieces/JellyMon.h"
#include "match/pieces/TimeBombItem.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

class JellyMonTest : public ObstacleTest {
protected:
    static JellyMon& Monster(int x, int y) { return Piece<JellyMon>(x, y); }

    /// The monster at the top left is full, after a meal on the first row.
    void StartFull(const Rows& below, const std::string& floor = "") {
        Rows rows{"R:JellyMon" + floor + " R G R", "# # # #"};
        rows.insert(rows.end(), below.begin(), below.end());
        Start(Beside(rows));
        // At 10 it still eats, and the two other reds of the match bring it to 12. At 11 it would
        // eat nothing.
        Monster(0, 0).m_EatCnt = 10;
        Play({3, 0}, {2, 0});
    }
    // The first tap has to pick up a full monster at the top left, so StartFull comes first; the
    // second tap names the target.
    void Drop(int x, int y) {
        game.Tap(0, 0);
        game.Tap(x, y);
        game.Settle();
        ExpectSoundBoard();
    }
    // Touch state, held monster and dimmed board have to agree, and a call checks this besides
    // giving the answer.
    static bool IsPickedUp() {
        const bool isDimmed = UI_ThreeMatch::Instance()->m_Block->IsActive();
        EXPECT_EQ(Match().m_TouchState == TouchState::JellyMonDrop, isDimmed);
        EXPECT_EQ(static_cast<bool>(JellyMon::m_BrustJellyMon), isDimmed);
        return isDimmed;
    }
};

// The swap makes the monster third in a row of four. It eats the other three, which count for the
// red goal, 9 - 3 = 6, while the monster itself does not. A count of 3 is not full, so a tap does
// not pick it up.
TEST_F(JellyMonTest, EatsItsMatchWhichStillCountsAndMakesItsSpecialPiece) {
    Start(Beside({"G Y R:JellyMon B", "R R G R"}, {{MissionType::OrderN, MissionKind::Red, 9}}));
    Play({2, 0}, {2, 1});
    EXPECT_EQ(Shown(), (Rows{"_ Y G _", "G R| R:JellyMon B"}));
    EXPECT_EQ(Monster(2, 1).m_EatCnt, 3);
    EXPECT_EQ(Goal(), 6);
    game.Tap(2, 1);
    EXPECT_FALSE(IsPickedUp());
}

// A match with a full monster still clears the two reds but leaves its count at 11. Three monsters
// in a row have nothing to eat and change colour instead.
TEST_F(JellyMonTest, AFullOneEatsNoMoreAndThreeInARowChangeColour) {
    Start(Beside({"R:JellyMon R G R"}));
    Monster(0, 0).m_EatCnt = 11;
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown(), Rows{"R:JellyMon _ _ G"});
    EXPECT_EQ(Monster(0, 0).m_EatCnt, 11);

    Start(Beside({"R:JellyMon R:JellyMon G R:JellyMon"}));
    Play({3, 0}, {2, 0});
    for (int x = 0; x < 3; ++x) EXPECT_NE(Monster(x, 0).m_Color, ColorType::RED);
}

TEST_F(JellyMonTest, EatsAMatchThatCameWhileAButterflyWasOnItsWayToIt) {
    // Without jam of its own, it is the only target of a butterfly that carries jam. The reds fall in beside it while
    // the butterfly is on its way.
    Stage stage = Beside({"# R+Jam R+Jam G+Jam", "R:JellyMon G+Jam Gf+Jam Y+Jam"});
    for (int cell = 0; cell < MatchDefine::MaxX * MatchDefine::MaxY; ++cell) {
        std::vector<PanelData>& layers = stage.panels[cell].listinfo;
        // The index modulo the row length is the column. Cells to the right of column 4 that have
        // a single layer get jam, which rules them out as targets.
        if (cell % MatchDefine::MaxX > 4 && layers.size() == 1) layers.push_back({PanelType::Jam, -1});
    }
    Start(stage);
    Play({3, 0}, {3, 1});
    EXPECT_EQ(Monster(0, 1).m_EatCnt, 2);
    EXPECT_EQ(Shown().back(), "R:JellyMon+Jam +Jam +Jam Y+Jam");
}

// The row feeds it 2 and the column another 2, hence 4. With the cells under it eaten empty, the
// monster drops to the bottom row.
TEST_F(JellyMonTest, AfterAMealItEatsTheRunThatItStillMakesAnotherWay) {
    Start(Beside({"R:JellyMon R G R", "Y B P O", "B Y O P"}));
    // Its column stands unchecked, as when it came about in the same frame as the match that feeds it.
    for (const int y : {1, 2}) Cell(0, y).GenItem(ItemType::Normal, ColorType::RED, false, false, false);
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown(), (Rows{"_ _ _ G", "_ B P O", "R:JellyMon Y O P"}));
    EXPECT_EQ(Monster(0, 2).m_EatCnt, 4);
}

// The rainbow is used up and takes the red in column 3, while the monster it was swapped with is
// still there at the end, in column 0.
TEST_F(JellyMonTest, ARainbowStrikesItsColourButNotItself) {
    Start(Beside({"R:JellyMon @ G R"}));
    Play({0, 0}, {1, 0});
    EXPECT_EQ(Shown(), Rows{"R:JellyMon _ G _"});
}

TEST_F(JellyMonTest, IsPickedUpWhenFullAndPutDownByATapTheDimOrThePause) {
    StartFull({"G Y B:JellyMon ."});
    EXPECT_EQ(Monster(0, 0).m_EatCnt, 12);
    EXPECT_TRUE(Monster(0, 0).TutorialEffect->IsActive());

    const std::function<void()> waysBack[] = {[&] { game.Tap(0, 0); },
                                              [&] { UI_ThreeMatch::Instance()->OnClickItemBlock(); },
                                              [&] {
                                                  // The first Back opens the pause and the second
                                                  // closes it, so play can go on.
                                                  for (int i = 0; i < 2; ++i) game.Back(), game.Settle();
                                              }};
    for (const auto& putDown : waysBack) {
        game.Tap(0, 0);
        game.Tap(2, 2);
        Swap({0, 2}, {1, 2});
        EXPECT_TRUE(IsPickedUp()) << "neither another monster nor a drag is a target";
        putDown();
        EXPECT_FALSE(IsPickedUp());
    }

    // Picked up once more, because the last way back has just ended the choice.
    game.Tap(0, 0);
    ASSERT_TRUE(IsPickedUp());
    Cell(3, 2).GenItem(ItemType::JellyMon, ColorType::GREEN, false, false, false);
    EXPECT_FALSE(JellyMon::m_BrustJellyMon) << "a monster that is set up ends the choice";
}

// Landing at (1, 3) clears the cells around it, so the monster then falls to (1, 4). The jam of
// its old cell is spread on the ring, here seen at columns 0 and 2. Column 3 lies outside the ring
// and keeps its cage.
TEST_F(JellyMonTest, LandsHungryBlastsTheRingBringsItsJamAndCostsNoMove) {
    StartFull({"G Y B G+Lolly", "Y B G Y+Lolly", "B G Y B+Lolly"}, "+Jam");
    const int moves = MovesLeft();
    Drop(1, 3);
    EXPECT_FALSE(Cell(0, 0).m_item);
    EXPECT_EQ(Monster(1, 4).m_EatCnt, 0);
    for (const int x : {0, 2}) EXPECT_EQ(ShownAt(x, 4), "+Jam");
    EXPECT_EQ(ShownAt(3, 2), "G+Lolly_Cage");
    EXPECT_EQ(MovesLeft(), moves);
    EXPECT_FALSE(IsPickedUp());
}

// Whatever stood on the target, the monster has to end there with a count of 0. The B next to it
// goes with the blast, which shows that the landing was carried through.
TEST_F(JellyMonTest, TakesThePlaceOfAnyPieceAndLeavesNothingPending) {
    for (const std::string target : {"G:Mystery", ":Misson_Food1", "G+Ice_Cage2", "G*", "@", "Gf", ":Donut"}) {
        SCOPED_TRACE(target);
        StartFull({target + " B . ."});
        Drop(0, 2);
        EXPECT_EQ(Monster(0, 2).m_EatCnt, 0);
        EXPECT_FALSE(Cell(1, 2).m_item);
    }
}

TEST_F(JellyMonTest, AGhostThatItLandsOnDoesNotFallAwayUnseen) {
    StartFull({":Ghost . . .", "G . . ."});
    game.Tap(0, 0);
    game.Tap(0, 2);
    RunTo(StepType::Matching);
    FinishTurn();
    EXPECT_THAT(Shown(), testing::Not(testing::Contains(testing::HasSubstr("Ghost"))));
    EXPECT_THAT(Shown(), testing::Contains(testing::HasSubstr("JellyMon")).Times(1));
}

TEST_F(JellyMonTest, NothingIsSwappedDuringTheJumpAndARestartEndsIt) {
    StartFull({"G Y . ."});
    game.Tap(0, 0);
    game.Tap(0, 2);
    EXPECT_LT(Monster(0, 0).m_actor->LocalScale().x, 0) << "it turns to jump within its own column";
    for (int i = 0; i < 2; ++i) game.Back(), game.Frames(22);  // the pause puts the touch mode back
    ASSERT_TRUE(JellyMon::JellyMon_Fly);
    SwapIdly();
    EXPECT_FALSE(Match().isSwitching);

    // This starts while the jump above is still under way. Nothing of it may reach the new
    // monster, which is picked up and lands as usual.
    StartFull({"G Y . ."});
    game.Tap(0, 0);
    game.Tap(1, 2);
    EXPECT_GT(Monster(0, 0).m_actor->LocalScale().x, 0) << "it faces a jump to the right as it stands";
    game.Settle();
    ExpectSoundBoard();
    EXPECT_EQ(Monster(1, 2).m_EatCnt, 0);
}

// Two moves carry the monster to the end of the belt and back to the start, where it still shows
// as full. The third brings the bomb there: 3 - 3 = 0, so TimeBombOver has to hold the piece now
// in that cell.
TEST_F(JellyMonTest, ItsMealAndABombsCounterSurviveTheEndOfABelt) {
    Stage stage = Beside({"R:JellyMon+Conveyer(Start,Left,Right) G:TimeBomb+Conveyer(End,Left,Right)"});
    stage.TimeBomb_FirstCount = 3;
    Start(stage);
    Monster(0, 0).m_EatCnt = 11;
    Idle(2);
    EXPECT_TRUE(Monster(0, 0).TutorialEffect->IsActive());
    Idle();
    EXPECT_EQ(Piece<TimeBombItem>(0, 0).TimeBombCnt(), 0);
    EXPECT_EQ(Missions().TimeBombOver.Get(), Cell(0, 0).m_item);
}

}  // namespace
