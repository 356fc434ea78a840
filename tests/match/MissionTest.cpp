/*
 * Follows the goals of a stage from their setting to the win or failure that they lead to.
 * `TwoMoves` gives a board with known moves and no refill, so exact counts can be stated after
 * `TakeRed` and `TakeGreen`. The goals left change at once when pieces are collected, while
 * List_MsInfo_UI follows when the icons land. Some tests replace the stage in m_CSD after the
 * start and call MissionSetting again, which sets the goals anew without a move being played.
 */
#include <algorithm>
#include <climits>

#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "match/StageOpening.h"
#include "support/BoardTest.h"

namespace {

using testing::ElementsAre;

class MissionTest : public BoardTest {
protected:
    /// The move takes three red pieces, and leaves another that takes three green ones.
    static Stage TwoMoves(std::vector<MissionInfo> goals, int moves) {
        // Red goes up from (2, 1) to finish the top row; green goes left from (1, 3) to stand
        // under the two in the first column. The row of holes parts these from a third match, (2,
        // 6) onto (2, 5), that neither move uses.
        Stage stage = WithoutRefill({"R R B", "G Y R", "G B Y", "Y G P", ". . .", "P P O", "O Y P"});
        stage.missionInfo = std::move(goals);
        stage.limit_Move = moves;
        return stage;
    }
    void TakeRed() { Play({2, 1}, {2, 0}); }
    void TakeGreen() { Play({1, 3}, {0, 3}); }

    static MissionInfo Order(MissionKind kind, int count) { return {MissionType::OrderN, kind, count}; }
    static GameData& Saved() { return GameManager::Instance()->m_GameData; }
    bool Reaches(MatchState state) {
        return game.RunUntil([=] { return Match().m_MatchState == state; }, 30);
    }
};

TEST_F(MissionTest, AGoalTakesNoMoreThanItNeedsAndIsShownWhenItsIconsLand) {
    Start(TwoMoves({Order(MissionKind::Red, 2), Order(MissionKind::Green, 5), Order(MissionKind::Red, 4)}, 9));
    TakeRed();
    // Of three reds the first goal takes its 2, and the last goal takes the one left over, so 4
    // becomes 3.
    EXPECT_THAT(GoalsLeft(), ElementsAre(0, 5, 3));
    EXPECT_EQ(Missions().List_MsInfo_UI[0].count, 2);
    EXPECT_TRUE(game.RunUntil([] { return Missions().List_MsInfo_UI == Missions().List_MsInfo_PC; }, 3));
}

TEST_F(MissionTest, AFamilyThatIsSwitchedOffCountsNothing) {
    Stage stage = TwoMoves({Order(MissionKind::Red, 3)}, 9);
    stage.isOrderNMission = false;
    Start(stage);
    TakeRed();
    EXPECT_THAT(GoalsLeft(), ElementsAre(3));
}

TEST_F(MissionTest, ObstacleGoalsAreCountedOnTheBoard) {
    Start(TwoMoves({Order(MissionKind::Red, 3)}, 9));
    // Bread adds up its numbers, 3 + 2 = 5, while a cracker counts as one cell whatever its
    // number, so Cracker5 and Cracker6 give 2.
    Stage stage = StageFromRows({"+Bread3 +Bread2 +Cracker5 +Cracker6", "R+Lolly2 R+Ice_Cage3 R+Bottle +S_Tree2",
                                 "R:TimeBomb R+Wafer2 R+Wafer +IceCream_Block3"});
    stage.isOrderSMission = stage.isWaferMission = stage.isIceCreamMission = true;
    const MissionInfo expected[] = {Order(MissionKind::Bread, 5),
                                    Order(MissionKind::Cracker, 2),
                                    Order(MissionKind::LollyCage, 2),
                                    Order(MissionKind::IceCage, 3),
                                    Order(MissionKind::Bottle, 1),
                                    Order(MissionKind::S_Tree, 2),
                                    Order(MissionKind::Donut, 77),
                                    {MissionType::OrderS, MissionKind::TimeBomb, 1},
                                    {MissionType::OrderS, MissionKind::Line, 77},
                                    {MissionType::Wafer, MissionKind::Wafer, 3},
                                    {MissionType::IceCream, MissionKind::IceCream, 3}};
    for (const MissionInfo& goal : expected) {
        Match().m_CSD = stage;
        // No count on the board comes to 77. Where it remains, as for the donut, the number from
        // the stage was kept.
        Match().m_CSD.missionInfo = {{goal.type, goal.kind, 77}};
        Missions().MissionSetting(Match().m_CSD);
        EXPECT_THAT(GoalsLeft(), ElementsAre(goal.count)) << EnumName(goal.kind);
    }
}

TEST_F(MissionTest, GoalsThatAddUpHugeNumbersHoldAtTheLargest) {
    Start(TwoMoves({Order(MissionKind::Red, 3)}, 9));
    // What a stage file may hold, though validation refuses it.
    Stage& stage = Match().m_CSD =
        StageFromRows({"+Bread2147483647 +Bread2147483647 +IceCream_Block3", "R R B", "G Y R", "G B Y"});
    stage.missionInfo = {Order(MissionKind::Bread, 1), {MissionType::IceCream, MissionKind::IceCream, 1}};
    stage.isIceCreamMission = true;
    Missions().MissionSetting(stage);
    // The sum of two breads of INT_MAX could wrap to a negative number, and a goal below 0 passes
    // for met.
    EXPECT_THAT(GoalsLeft(), ElementsAre(INT_MAX, 3));
    EXPECT_FALSE(Missions().CheckMissionClear());

    // 3 + INT_MAX has to stop at the limit too, both in the goal and in the count on display.
    Missions().MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, INT_MAX);
    EXPECT_THAT(GoalsLeft(), ElementsAre(INT_MAX, INT_MAX));
    EXPECT_EQ(Missions().List_MsInfo_UI[1].count, INT_MAX);

    // A floor picks its picture by its defence; the sanitizers see whether that overflows.
    Cell(0, 1).DefaultPanel(PanelType::Default_Full, INT_MAX, 0);
}

TEST_F(MissionTest, StelesComeFirstAndOnlyFourGoalsCount) {
    Start(TwoMoves({Order(MissionKind::Red, 3)}, 9));
    Stage& stage = Match().m_CSD = StageFromRows({"R+Stele1=0 G+Stele1=0 # .", "B+Jam Y P O"});
    stage.isJamMission = true;
    stage.missionInfo = {{MissionType::Jam, MissionKind::Jam, 0},
                         Order(MissionKind::Red, 7),
                         Order(MissionKind::Green, 8),
                         Order(MissionKind::Blue, 9)};
    Missions().MissionSetting(stage);
    // The two stele cells make one goal of 1 that goes in front, and the jam's 0 is replaced by
    // the 5 counted on the board. Red and green fill the four places; blue would be the fifth and
    // is dropped.
    EXPECT_THAT(GoalsLeft(), ElementsAre(1, 5, 7, 8));
}

TEST_F(MissionTest, AJamGoalCountsTheCellsThatJamCanCoverAsTheStageCheckDoes) {
    // Only the top left quarter of a jewel tree has a template of its own.
    Stage stage = StageFromRows({"R+Jam R B R", "+JewelTree_A +JewelTree_B G P", "+JewelTree_C +JewelTree_D Y O"});
    stage.isJamMission = true;
    stage.missionInfo = {{MissionType::Jam, MissionKind::Jam, 1}};
    // The three plain cells of the top row and the four beside the tree.
    constexpr int kCoverable = 7;
    EXPECT_EQ(CountCellsOpenToJam(stage), kCoverable);
    Start(stage);
    EXPECT_THAT(GoalsLeft(), ElementsAre(kCoverable));
    EXPECT_EQ(Missions().Jam_RemainCnt, kCoverable);
}

TEST_F(MissionTest, MeetingTheGoalsWithTheLastMoveWinsAndOpensTheNextStageOnce) {
    // The second round wins a stage that is already won: currentStage must stay at 2, while the
    // stored plays and clears both go to 2.
    for (int play = 1; play <= 2; ++play) {
        Start(TwoMoves({Order(MissionKind::Red, 3)}, 1));
        Match().StageFailCount(true);
        TakeRed();
        ASSERT_TRUE(Reaches(MatchState::GameClear));

        EXPECT_EQ(Saved().gameInfo.currentStage, 2);
        const StageSaveData stored = GameData::SSD_Load(1).value();
        EXPECT_EQ(stored.m_failCnt, 0);
        EXPECT_EQ(stored.m_totalPlayCnt, play);
        EXPECT_EQ(stored.m_totalClearCnt, play);
    }
}

TEST_F(MissionTest, RunningOutOfMovesFailsUntilAnOfferIsTaken) {
    // Taking red spends the single move and does nothing for the green goal.
    Start(TwoMoves({Order(MissionKind::Green, 3)}, 1));
    EXPECT_EQ(Match().ContinueOffer(), GameContinueType::MovePlus);
    TakeRed();
    ASSERT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(Missions().m_FailType, FailType::Limit_Move);
    EXPECT_EQ(GameData::SSD_Load(1).value().m_failCnt, 1);
    // The first failure has changed the offer from MovePlus to MovePlus_Item1.
    EXPECT_EQ(Match().ContinueOffer(), GameContinueType::MovePlus_Item1);

    WindowManager::Instance()->CloseAll();
    Missions().ContinueBonus(GameContinueType::MovePlus);
    ASSERT_TRUE(game.RunUntil(playtest::Driver::IsBoardWaiting, 3));
    // The five moves go on with the board as it was, so the green match is still there to be
    // taken.
    EXPECT_EQ(MovesLeft(), 5);
    TakeGreen();
    EXPECT_TRUE(Reaches(MatchState::GameClear));
}

TEST_F(MissionTest, ABurstThatComesAfterTheFailureDoesNotFailTheStageAgain) {
    Start(TwoMoves({Order(MissionKind::Green, 3)}, 1));
    TakeRed();
    // Bursts a piece of the lower rows by hand, when the failure has already been counted.
    Cell(2, 6).Brust(true, 0.1f, false, false);
    game.Frames(120);
    EXPECT_EQ(Match().m_StepType, StepType::Fail);
    EXPECT_EQ(Match().CountineFail, 1);
    EXPECT_EQ(GameData::SSD_Load(1).value().m_failCnt, 1);
}

TEST_F(MissionTest, FoodComesOnItsLinesAfterItsIntervalAndNoMoreThanItsGoalNeeds) {
    // The goal of 3 has one piece from the start, at cell 2, so two more may come. They come one
    // at a time, each after two calls of MissionInterval: first at (0, 0), then at (1, 1).
    Stage stage = TwoMoves({{MissionType::Food, MissionKind::MintCake, 3}}, 9);
    stage.isFoodMission = true;
    stage.items[2] = ItemType::Misson_Food3;
    stage.foodSpawnLine[0] = true;
    // Nine may exist at once, so the refusal at the end comes from the goal and not from this
    // limit.
    stage.food_MaxExist = 9;
    stage.food_Interval = 2;
    stage.food_SpawnCnt = 1;
    Start(stage);
    const auto spawns = [](int x, int y, bool istop) { return Missions().CreatFoodItem(&Cell(x, y), istop); };

    Missions().MissionInterval();
    EXPECT_FALSE(spawns(0, 0, true)) << "too early";
    Missions().MissionInterval();
    EXPECT_FALSE(spawns(1, 0, true)) << "off its line";
    ASSERT_TRUE(spawns(0, 0, true));
    EXPECT_EQ(Cell(0, 0).m_item->m_ItemType, ItemType::Misson_Food3);
    EXPECT_FALSE(spawns(0, 1, true)) << "one a move";

    for (int move = 0; move < 2; ++move) Missions().MissionInterval();
    EXPECT_TRUE(spawns(1, 1, false)) << "no line binds a creator";
    for (int move = 0; move < 2; ++move) Missions().MissionInterval();
    EXPECT_FALSE(spawns(0, 1, true)) << "the piece that the stage began with was the third";
}

TEST_F(MissionTest, AFoodBudgetAtTheBottomOfTheRangeStaysSpent) {
    Start(TwoMoves({Order(MissionKind::Red, 3)}, 9));
    Stage& stage = Match().m_CSD;
    stage.missionInfo = {{MissionType::Food, MissionKind::MintCake, INT_MIN}};
    stage.isFoodMission = true;
    // A piece that is already on the board uses up one of the budget. One less than INT_MIN could
    // wrap to a huge positive budget, which would let food come.
    stage.items[2] = ItemType::Misson_Food3;
    Missions().MissionSetting(stage);
    EXPECT_EQ(Missions().List_MsInfo_Food.front().count, INT_MIN);
}

TEST_F(MissionTest, AnOfferForTimeBombsOnlyTopsTheMovesUpToFive) {
    // The bonus fills the moves up to 5: 2 becomes 5, and 7 is left as it is.
    for (const auto& [before, after] : {std::pair(2, 5), std::pair(7, 7)}) {
        // The red move uses one, hence the extra, and it leaves the orange goal unmet, so the
        // stage is not won by it.
        Start(TwoMoves({Order(MissionKind::Orange, 9)}, before + 1));
        // Set by hand, as the board has no time bomb; it makes the stage fail with moves still
        // left.
        Missions().IsTimeBombOver = true;
        TakeRed();
        ASSERT_TRUE(Reaches(MatchState::GameFail));
        EXPECT_EQ(Match().ContinueOffer(), GameContinueType::Bomb_MovePlus_Item1);

        Missions().ContinueBonus(GameContinueType::Bomb_MovePlus);
        ASSERT_TRUE(game.RunUntil(playtest::Driver::IsBoardWaiting, 3));
        EXPECT_EQ(MovesLeft(), after);
    }
}

}  // namespace
