/*
 * Bursts two keys with one match and checks how many cages they open, what is left of the goal,
 * and what becomes of the key that took no part.
 */
#include <climits>

#include "match/layers/LayerTest.h"

namespace {

const MissionInfo kBottleGoal{MissionType::OrderN, MissionKind::Bottle};

TEST_F(LayerTest, AKeyThatLandsOnAnOpenedCageDoesNothing) {
    Start(Small({"R:Key R:Key G R", "# # # #", "B+Bottle Y+Bottle3 G:Key #"}, kBottleGoal));
    Play({3, 0}, {2, 0});
    // The G piece keeps its key because a cage is still shut.
    EXPECT_EQ(Shown().back(), "B Y+Bottle_Cage G:Key #");
    EXPECT_EQ(GoalsLeft().front(), 1);
}

TEST_F(LayerTest, TheLastCageToOpenTurnsTheKeysLeftIntoPlainPieces) {
    Start(Small({"R:Key R:Key G R", "# # # #", "B+Bottle2 # G:Key #"}, kBottleGoal));
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown().back(), "B # G #");
    EXPECT_EQ(GoalsLeft().front(), 0);
}

TEST_F(LayerTest, AKeyOpensACageWhoseDefenceIsAtTheBottomOfTheRange) {
    Start(Small({"R:Key R:Key G R", "# # # #", "B+Bottle2 # G:Key #"}, kBottleGoal));
    // Counting down from the lowest int would overflow, so the cage has to open without that.
    Cell(0, 2).GetPanel(PanelType::Bottle_Cage)->Defence = INT_MIN;
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown().back(), "B # G #");
}

}  // namespace
