#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "support/BoardTest.h"

namespace {

using testing::ElementsAre;

class MissionTest : public BoardTest {
protected:
    /// The move takes three red pieces, and leaves another that takes three green ones.
    static Stage TwoMoves(std::vector<MissionInfo> goals, int moves) {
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
        Match().m_CSD.missionInfo = {{goal.type, goal.kind, 77}};
        Missions().MissionSetting(Match().m_CSD);
        EXPECT_THAT(GoalsLeft(), ElementsAre(goal.count)) << EnumName(goal.kind);
    }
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
    EXPECT_THAT(GoalsLeft(), ElementsAre(1, 5, 7, 8));
}

TEST_F(MissionTest, MeetingTheGoalsWithTheLastMoveWinsAndOpensTheNextStageOnce) {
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
    Start(TwoMoves({Order(MissionKind::Green, 3)}, 1));
    EXPECT_EQ(Match().ContinueOffer(), GameContinueType::MovePlus);
    TakeRed();
    ASSERT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(Missions().m_FailType, FailType::Limit_Move);
    EXPECT_EQ(GameData::SSD_Load(1).value().m_failCnt, 1);
    EXPECT_EQ(Match().ContinueOffer(), GameContinueType::MovePlus_Item1);

    WindowManager::Instance()->CloseAll();
    Missions().ContinueBonus(GameContinueType::MovePlus);
    ASSERT_TRUE(game.RunUntil(playtest::Driver::IsBoardWaiting, 3));
    EXPECT_EQ(MovesLeft(), 5);
    TakeGreen();
    EXPECT_TRUE(Reaches(MatchState::GameClear));
}

TEST_F(MissionTest, AnOfferForTimeBombsOnlyTopsTheMovesUpToFive) {
    for (const auto& [before, after] : {std::pair(2, 5), std::pair(7, 7)}) {
        Start(TwoMoves({Order(MissionKind::Orange, 9)}, before + 1));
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
