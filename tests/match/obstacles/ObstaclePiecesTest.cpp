/*
 * Plays the obstacle pieces that sit among ordinary ones: donuts and spirals, keys with their
 * bottles, food with its exits, and time bombs. Beside lays out a small board, a swap or a hammer
 * blow sets it off, and the board's text and the goals are compared. Two tests follow a burst that
 * strikes late, when another piece has already fallen into the cell. For bombs, moves lower a
 * counter that can fail the stage, and a pooled bomb has to start its next use without traces of
 * the last.
 */
#include <fmt/format.h>

#include "frame/widgets/PropertyTweens.h"
#include "match/obstacles/ObstacleTest.h"
#include "match/pieces/TimeBombItem.h"

namespace {

using ObstaclePiecesTest = ObstacleTest;
using enum MissionType;

// The swap matches the bottom row, columns 0 to 2. The donut and spiral above it and the donut to
// its right burst, so the goals go from 9 to 7 and 8. The donut at (0, 0) touches just a burst
// donut and survives, falling to the bottom, and the wafer keeps its hit.
TEST_F(ObstaclePiecesTest, DonutsAndSpiralsBurstBesideAMatchButDoNotPassItOnOrWearTheFloor) {
    Start(Beside({":Donut G B Y", ":Donut :Spiral R R", "R R G :Donut+Wafer"},
                 {{OrderN, MissionKind::Donut, 9}, {OrderN, MissionKind::Spiral, 9}}));
    Play({2, 1}, {2, 2});
    EXPECT_EQ(Shown(), (Rows{"_ _ _ _", "_ _ B Y", ":Donut G G R+Wafer_floor"}));
    EXPECT_EQ(GoalsLeft(), (std::vector{7, 8, 999}));
}

TEST_F(ObstaclePiecesTest, WhatEachColouredKindCountsForWhenMatchedOrStruckByARainbow) {
    struct Case {
        std::string piece;
        MissionInfo goal;
        int left;
    };
    const MissionInfo red{OrderN, MissionKind::Red, 9};
    // Chameleon and Key do not count as red themselves: two plain reds go with them, 9 - 2 = 7.
    // JellyBear counts once, 9 - 1 = 8. The same number has to come out of a match and of a
    // rainbow.
    for (const auto& [piece, goal, left] :
         {Case{"R:TimeBomb", {OrderS, MissionKind::TimeBomb, 9}, 0},
          Case{"R:JellyBear", {Bear, MissionKind::Bear, 9}, 8}, Case{"R:Chameleon", red, 7}, Case{"R:Key", red, 7}}) {
        SCOPED_TRACE(piece);
        Start(Beside({piece + " R G R"}, {goal}));
        Play({3, 0}, {2, 0});
        EXPECT_EQ(Shown(), Rows{"_ _ _ G"});
        EXPECT_EQ(Goal(), left);

        Start(Beside({piece + " @ R R"}, {goal}));
        Play({0, 0}, {1, 0});
        EXPECT_EQ(Shown(), Rows{"_ _ _ _"});
        EXPECT_EQ(Goal(), left);
    }
}

// The first key opens the bottle of 1 and takes the other from 2 to 1, though both are far from
// the match. The second opens that one too, and the key still lying in the last row turns into a
// plain R.
TEST_F(ObstaclePiecesTest, AKeyHitsEveryBottleAndTheLastBottleTakesTheKeysWithIt) {
    Start(Beside({"R:Key R G R", "# # # #", "B:Key B Y B", "# # # #", "G+Bottle Y+Bottle2 R:Key _"},
                 {{OrderN, MissionKind::Bottle, 0}}));
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown().back(), "G Y+Bottle_Cage R:Key _");
    EXPECT_EQ(Goal(), 1);
    Play({3, 2}, {2, 2});
    EXPECT_EQ(Shown().back(), "G Y R _");
    EXPECT_EQ(Goal(), 0);
}

TEST_F(ObstaclePiecesTest, FoodOutlastsAShotAndCountsOnceAtItsExit) {
    for (int food = 0; food < 6; ++food) {
        const std::string piece = ":Misson_Food" + std::to_string(food + 1);
        SCOPED_TRACE(piece);
        // Works because the food kinds follow StrawberryCake in the same order as the numbered
        // pieces: an offset of 3 goes with Misson_Food4.
        const MissionKind kind{static_cast<int>(MissionKind::StrawberryCake) + food};
        // R| shoots up column 0 through the first food, which survives, falls onto the exit and
        // counts, 5 - 1 = 4. The second food drops to a cell without an exit and stays.
        Start(Beside({fmt::format("{0} {0} B Y", piece), "R|+FoodArrive R G R"}, {{Food, kind, 5}}));
        Play({3, 1}, {2, 1});
        EXPECT_EQ(Shown(), (Rows{"_ _ _ Y", "_ " + piece + " B G"}));
        EXPECT_EQ(Goal(), 4);
    }
}

TEST_F(ObstaclePiecesTest, FoodFallsInOnceAMoveAndNoMoreThanTheGoalNeeds) {
    Stage stage = Beside({"_", "_+FoodArrive"}, {{Food, MissionKind::Parfait, 2}});
    stage.defaultSpawnLine[0] = stage.foodSpawnLine[0] = true;
    stage.food_MaxExist = stage.food_SpawnCnt = 1;
    Start(stage);
    EXPECT_EQ(Goal(), 1);
    // One food has already left during Start, so one more is needed. Without a move none comes;
    // after a move one does, and the second blow clears its way to the exit. With the goal then at
    // 0, a further move brings none.
    for (const auto& [idleMoves, spawns] : {std::pair{0, false}, std::pair{1, true}, std::pair{1, false}}) {
        Idle(idleMoves);
        Hammer(0, 1);
        EXPECT_EQ(ShownAt(0, 0) == ":Misson_Food4", spawns);
        Hammer(0, 1);
    }
    EXPECT_EQ(Goal(), 0);
}

TEST_F(ObstaclePiecesTest, FoodThatFallsIntoACellWaitingToBurstOutlastsItInShape) {
    Start(Beside({":Misson_Food1", "R"}));
    // The burst is set to come late and the cell is emptied at once, so the food falls in before
    // it strikes.
    Cell(0, 1).Brust(false, 1.5f, true, false);
    Cell(0, 1).ItemDestroy();
    Idle();
    EXPECT_EQ(Shown(), (Rows{"_", ":Misson_Food1"}));
}

TEST_F(ObstaclePiecesTest, APieceThatFallsIntoACageWaitingForAStrikeOutlastsItInShape) {
    Start(Beside({"G", "R+Lolly"}));
    Board& caged = Cell(0, 1);
    caged.ItemDestroy();
    caged.IsItemBrusting = true;  // held, as a rainbow holds the cells of its colour until its bolts strike
    SwapIdly();
    // Waits until the G has landed inside the cage, so that the strike below meets a piece at
    // rest. The strike takes the cage and spares the G.
    ASSERT_TRUE(game.RunUntil([&caged] { return caged.m_item && !caged.IsDropAnim; }, 5));
    caged.IsItemBrusting = false;
    caged.Brust(false, 0, true, false);
    FinishTurn();
    ExpectSoundBoard();
    EXPECT_EQ(Shown(), (Rows{"_", "G"}));
}

class TimeBombTest : public ObstacleTest {
protected:
    // The counter is set on the stage before Start, so that bombs laid out with the board begin
    // with it.
    void StartWithCounter(const Rows& rows, int counter) {
        Stage stage = Beside(rows);
        stage.TimeBomb_FirstCount = counter;
        Start(stage);
    }
    static TimeBombItem& Bomb(int x, int y = 0) { return Piece<TimeBombItem>(x, y); }
    static bool Throbs(int x) { return Bomb(x).m_TweenScale->IsEnabled(); }
};

// A hammer blow and a swap without a match leave the counter at 5, while joining the two line
// pieces lowers it to 4. Throbbing begins at 3.
TEST_F(TimeBombTest, CountsSwapsAndCombinationsButNoBoosterAndThrobsFromThree) {
    StartWithCounter({"R:TimeBomb . . .", "# # # #", "G B Y+Wafer G-", "# # # G-"}, 5);
    Hammer(0, 2);
    Play({1, 2}, {2, 2});
    EXPECT_EQ(Bomb(0).TimeBombCnt(), 5);
    Play({3, 2}, {3, 3});
    EXPECT_EQ(Bomb(0).TimeBombCnt(), 4);
    EXPECT_FALSE(Throbs(0));
    Idle();
    game.Frames(40);
    EXPECT_TRUE(Throbs(0));

    StartWithCounter({"R:TimeBomb"}, 4);
    EXPECT_FALSE(Throbs(0)) << "the pooled piece goes on throbbing";
    Idle();
    EXPECT_EQ(Bomb(0).TimeBombCnt(), 3) << "it still listens for its earlier use";
}

// In the first stage the last move bursts the bomb itself, so play goes on. In the second both
// bombs reach zero together, and the one in column 0 is recorded.
TEST_F(TimeBombTest, TheFirstAtZeroFailsTheStageUnlessThatMoveBurstsIt) {
    StartWithCounter({"R:TimeBomb R G R"}, 1);
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Match().m_StepType, StepType::Wait);

    StartWithCounter({"R:TimeBomb G:TimeBomb"}, 1);
    Idle();
    EXPECT_EQ(Match().m_StepType, StepType::Fail);
    EXPECT_EQ(Missions().m_FailType, FailType::TimeBombOver);
    EXPECT_EQ(Missions().TimeBombOver.Get(), &Bomb(0));
}

// MovePlus lifts a low counter to 5 and leaves 8 as it is, while Bomb_MovePlus adds 5 to both: 2
// becomes 7 and 8 becomes 13. All are above 3, so the throbbing has to stop.
TEST_F(TimeBombTest, AContinueGivesTheBombsTime) {
    for (const auto& [offer, low, high] :
         {std::tuple{GameContinueType::MovePlus, 5, 8}, std::tuple{GameContinueType::Bomb_MovePlus, 7, 13}}) {
        StartWithCounter({"R:TimeBomb G:TimeBomb"}, 2);
        Bomb(1).TimeBombCnt(8);
        Missions().ContinueBonus(offer);
        game.Frames(300);
        EXPECT_EQ(Bomb(0).TimeBombCnt(), low);
        EXPECT_EQ(Bomb(1).TimeBombCnt(), high);
        EXPECT_FALSE(Throbs(0));
    }
}

TEST_F(TimeBombTest, KeepsItsCounterThroughAWarp) {
    StartWithCounter({"R:TimeBomb . #", "G+Warp_In=1 . B+Warp_Out=1"}, 9);
    Idle();
    // The first blow removes the B and lets the G through the warp, the second removes the G and
    // lets the bomb follow. Its counter shows 9 - 1 = 8 from the one idle move, not a fresh 9.
    Hammer(2, 1, 2);
    EXPECT_EQ(Bomb(2, 1).TimeBombCnt(), 8);
}

}  // namespace
