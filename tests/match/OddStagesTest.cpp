/*
 * Starts most stages from `Plain`, pushes a few settings to extremes and checks how the stage
 * ends, why it failed and what is left of the goals. The colours are random, so the tests play
 * whatever move there is and assert what holds for whichever pieces fall. A goal's count in the
 * stage and the count it is played with can differ, since some kinds are counted anew on the
 * board. The last test takes stages past the limits, which must be refused both when started
 * directly and when the game starts them itself.
 */
#include "frame/GameManager.h"
#include "frame/data/DataManager.h"
#include "frame/data/Json.h"
#include "frame/windows/WindowManager.h"
#include "match/StageValidation.h"
#include "match/layers/IceCreamPanel.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "support/BoardTest.h"

// Stages that play, however odd, end as the rules make them end; those that the game cannot play are refused.
namespace {

class OddStagesTest : public BoardTest {
protected:
    /// Six rows of six plain pieces of random colours, four colours in play and a goal of red pieces.
    static Stage Plain() {
        Stage stage = StageFromRows(Rows(6, "? ? ? ? ? ?"));
        // Four colours is the least that validation accepts; the last test has a case with three.
        stage.appearColor = {true, true, true, true, false, false};
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 30}};
        stage.isOrderNMission = true;
        return stage;
    }

    /// Plays whatever move there is until the stage has ended; false when it does not.
    bool PlayToTheEnd() {
        // Stops once the stage is no longer Playing or the board does not wait for a move, and
        // after 100 moves at the latest.
        for (int move = 0; move < 100 && Match().m_MatchState == MatchState::Playing && game.IsBoardWaiting(); ++move) {
            PlayAnyMove();
            game.Settle();
        }
        // The last move may lead into a bonus time that is still running, so the end is awaited
        // and not read at once.
        return RunToTheEnd();
    }

    /// Runs until the stage has ended in a window; false when it does not within the patience of a player.
    bool RunToTheEnd() {
        return game.RunUntil([] {
            const MatchState state = Match().m_MatchState;
            return state == MatchState::GameClear || state == MatchState::GameFail;
        });
    }
};

TEST_F(OddStagesTest, AnEditorsNewStageIsClearedAtOnceWithThreeStars) {
    Stage stage = Plain();
    // Without a goal to meet the stage counts as won, and having no moves does not turn that into
    // a failure.
    stage.missionInfo.clear();
    stage.limit_Move = 0;
    // Even a score of 0 reaches these thresholds, hence the three stars at the end.
    stage.scoreStar1 = stage.scoreStar2 = stage.scoreStar3 = 0;
    Start(stage);

    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
    game.Settle();
    EXPECT_THAT(game.Windows(), testing::Contains("game_result_window"));
    EXPECT_EQ(GameManager::Instance()->m_GameData.SSD_GetData(1).m_bestStartCnt, 3);
}

TEST_F(OddStagesTest, AThirdStarOfNoScoreLightsAllThreeAtTheFirstPoints) {
    Stage stage = Plain();
    stage.scoreStar1 = stage.scoreStar2 = stage.scoreStar3 = 0;
    Start(stage);
    const UI_ThreeMatch& hud = *Match().m_uiThree;
    // The thresholds of 0 are reached from the beginning, yet the stars wait for the first points.
    ASSERT_FALSE(hud.m_star1->IsActive() || hud.m_star2->IsActive() || hud.m_star3->IsActive());

    PlayAnyMove();
    game.Settle();
    ASSERT_GT(Match().GameScore, 0);
    EXPECT_TRUE(hud.m_star1->IsActive() && hud.m_star2->IsActive() && hud.m_star3->IsActive());
}

TEST_F(OddStagesTest, GoalsAndMovesThatDecideTheStageEndItAsTheRulesSay) {
    // An entry changes a fresh `Plain`, whose goal is 30 reds, and names the state and the reason
    // expected. The reason is compared after a win too, so those entries carry FailType::None.
    const struct {
        const char* what;
        void (*change)(Stage&);
        MatchState end;
        FailType why;
    } cases[] = {
        {"no moves", [](Stage& s) { s.limit_Move = 0; }, MatchState::GameFail, FailType::Limit_Move},
        {"goals of no count",
         [](Stage& s) {
             // A count of 0 or below is met from the start.
             s.missionInfo = {{MissionType::OrderN, MissionKind::Red, 0}, {MissionType::OrderN, MissionKind::Blue, -5}};
         },
         MatchState::GameClear, FailType::None},
        {"a goal of bread where there is none",
         [](Stage& s) {
             // Bread is counted on the board, so the 4 gives way to 0.
             s.missionInfo = {{MissionType::OrderN, MissionKind::Bread, 4}};
         },
         MatchState::GameClear, FailType::None},
        {"an ice-cream goal with a creator and no block",
         [](Stage& s) {
             // The count comes from the blocks, and a creator is not one, so the 5 becomes 0.
             s.isIceCreamMission = true, s.missionInfo = {{MissionType::IceCream, MissionKind::IceCream, 5}};
             s.panels[0].listinfo.push_back({PanelType::IceCream_Creator, -1}), s.items[0] = ItemType::None;
         },
         MatchState::GameClear, FailType::None},
        {"a jam goal with no cell left for jam",
         [](Stage& s) {
             // Jam lies on every floor already, which leaves no cell to cover, and the 5 becomes
             // 0.
             s.isJamMission = true, s.missionInfo = {{MissionType::Jam, MissionKind::Jam, 5}};
             for (Pannels& cell : s.panels) {
                 if (cell.Find(PanelType::Default_Full)) cell.listinfo.push_back({PanelType::Jam, -1});
             }
         },
         MatchState::GameClear, FailType::None},
        {"food on its exit, for a goal of one",
         [](Stage& s) {
             // Exit and food share cell 0 when the stage begins, so the goal is met without the
             // food having to travel.
             s.isFoodMission = true, s.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 1}};
             s.panels[0].listinfo.push_back({PanelType::FoodArrive, -1}), s.items[0] = ItemType::Misson_Food1;
         },
         MatchState::GameClear, FailType::None},
        {"two time-bomb goals",
         [](Stage& s) {
             s.isOrderSMission = true, s.limit_Move = 3;
             // No count is given, since a time-bomb goal counts the bombs on the board, here at
             // cells 0 and 13.
             s.missionInfo = {{MissionType::OrderS, MissionKind::TimeBomb},
                              {MissionType::OrderS, MissionKind::TimeBomb}};
             s.items[0] = s.items[13] = ItemType::TimeBomb;
         },
         MatchState::GameFail, FailType::Limit_Move},
        {"a time bomb that starts at 0", [](Stage& s) { s.items[0] = ItemType::TimeBomb, s.TimeBomb_FirstCount = 0; },
         MatchState::GameFail, FailType::TimeBombOver},
        {"a time bomb that starts below 0, as at 0",
         [](Stage& s) { s.items[0] = ItemType::TimeBomb, s.TimeBomb_FirstCount = -1; }, MatchState::GameFail,
         FailType::TimeBombOver},
        {"floors whose defence is past their pictures",
         [](Stage& s) { s.limit_Move = 2, s.panels[0].listinfo[0].defence = -2, s.panels[1].listinfo[0].defence = 3; },
         MatchState::GameFail, FailType::Limit_Move},
        {"spawn intervals and budgets far above the moves",
         [](Stage& s) {
             // The stage lasts 3 moves, fewer than any of the intervals 500, 100 and 2147483647.
             // Adding one to the last would overflow an int.
             s.limit_Move = 3, s.Spiral_Interval = 500, s.Spiral_MaxExist = 1000, s.Spiral_SpawnCnt = -7;
             s.food_Interval = 2147483647, s.IceCreamCreator_Interval = 100;
             s.SpiralSpawnLine.assign(MatchDefine::MaxX, true);
         },
         MatchState::GameFail, FailType::Limit_Move},
    };
    for (const auto& [what, change, end, why] : cases) {
        Stage stage = Plain();
        change(stage);
        Start(stage);
        ASSERT_TRUE(PlayToTheEnd()) << what;
        EXPECT_EQ(Match().m_MatchState, end) << what;
        EXPECT_EQ(Missions().m_FailType, why) << what;
    }
}

TEST_F(OddStagesTest, TwoBreadGoalsBothAskForAllAndTheSecondIsLeftWhenTheMovesRunOut) {
    Stage stage = StageFromRows({"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "_+Bread2 _+Bread2 _+Bread2 ? ?"});
    stage.appearColor = {true, true, true, true, false, false};
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Bread, 1}, {MissionType::OrderN, MissionKind::Bread, 1}};
    stage.isOrderNMission = true;
    stage.limit_Move = 3;
    Start(stage);
    // Three breads of 2 make 6, and both goals ask for all of it in place of their 1.
    EXPECT_EQ(GoalsLeft(), (std::vector{6, 6}));

    for (int move = 0; move < 3 && Match().m_MatchState == MatchState::Playing; ++move) {
        PlayAnyMove();
        game.Settle();
    }
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(Missions().m_FailType, FailType::Limit_Move);
    EXPECT_EQ(GoalsLeft()[1], 6) << "what is collected goes to the first goal";

    // The second takes what comes once the first is met.
    Node& bread = Cell(0, 3).GetNode();
    // The random moves may have hit some bread, so the first goal is emptied from whatever it has
    // left. The number is read once, before the calls lower it.
    for (int left = GoalsLeft()[0]; left > 0; --left)
        Missions().MissionApply(bread, MissionType::OrderN, MissionKind::Bread);
    EXPECT_EQ(GoalsLeft(), (std::vector{0, 6}));
    // With the first goal at 0, one more bread takes the second from 6 to 5.
    Missions().MissionApply(bread, MissionType::OrderN, MissionKind::Bread);
    EXPECT_EQ(GoalsLeft(), (std::vector{0, 5}));
}

TEST_F(OddStagesTest, AGoalOfAnotherTypesKindIsCountedAsItsTypeCountsAndTakesWhatIsCollectedOfItsKind) {
    Stage stage = Plain();
    stage.isJamMission = stage.isWaferMission = true;
    // The floor holds 2, but the second goal is an order and not a wafer goal, so its 7 is kept.
    stage.panels[0].listinfo.push_back({PanelType::Wafer_floor, 2});
    // Jam may cover all 36 cells; an order keeps the count of a kind that is not its own.
    stage.missionInfo = {{MissionType::Jam, MissionKind::Red, 5000}, {MissionType::OrderN, MissionKind::Wafer, 7}};
    // The 5000 of the jam goal is no fault, because the 36 counted on the board replaces it.
    EXPECT_THAT(ReviewStage(stage, "1.txt").faults, testing::IsEmpty());
    Start(stage);
    EXPECT_EQ(GoalsLeft(), (std::vector{36, 7}));
    Node& cell = Cell(0, 0).GetNode();
    // The kind decides which goal takes a collected piece, not the type: an order's red lowers the
    // jam goal from 36 to 35.
    Missions().MissionApply(cell, MissionType::OrderN, MissionKind::Red);
    Missions().MissionApply(cell, MissionType::Wafer, MissionKind::Wafer);
    EXPECT_EQ(GoalsLeft(), (std::vector{35, 6}));

    // This count would be played as it stands, so the limit of 999 applies to it.
    stage.missionInfo[1].count = 5000;
    EXPECT_THAT(ReviewStage(stage, "1.txt").faults,
                testing::ElementsAre(testing::HasSubstr("missionInfo[1].count: 5000 is more than the 999")));
}

TEST_F(OddStagesTest, AFileOfTensOfThousandsOfGoalsCountsTheFirstFourAndPlaysToItsEnd) {
    Stage stage = Plain();
    stage.limit_Move = 3;
    // The red goal of `Plain` stays in front and 19,999 blue ones follow, so the last index is
    // 19999.
    stage.missionInfo.resize(20'000, {MissionType::OrderN, MissionKind::Blue, 5});
    const std::string text = json::Write(stage);
    // Below the size limit of a stage file, so the number of goals is what this test puts to the
    // review.
    ASSERT_LT(text.size(), DataManager::kMaxStageFileSize);
    const Stage read = json::Read<Stage>(text);
    const StageReview review = ReviewStage(read, "1.txt");
    EXPECT_THAT(review.faults, testing::IsEmpty());
    // The surplus goals make a remark and not a fault, so the stage can still be started.
    EXPECT_THAT(review.remarks,
                testing::Contains(testing::Field(
                    &StageRemark::text, testing::HasSubstr("1.txt: missionInfo[4] to [19999]: only the first four"))));
    Start(read);
    EXPECT_EQ(GoalsLeft().size(), 4u);
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(Missions().m_FailType, FailType::Limit_Move);
}

TEST_F(OddStagesTest, TwoGoalsOfOneDishSpendTheirBudgetInTurnAndTheStageIsWon) {
    Stage stage = Plain();
    stage.isFoodMission = true;
    stage.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 1},
                         {MissionType::Food, MissionKind::StrawberryCake, 1}};
    // Food enters at the top of column 2, and the top cell of that column is also its exit, so a
    // piece can be delivered where it comes in.
    stage.foodSpawnLine[2] = true;
    stage.panels[2].listinfo.push_back({PanelType::FoodArrive, -1});
    // Both numbers are far above the two pieces needed, which leaves the goals' own budget to stop
    // the food.
    stage.food_MaxExist = stage.food_SpawnCnt = 40;
    Start(stage);

    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
    std::vector<int> budget;
    for (const MissionInfo& dish : Missions().List_MsInfo_Food) budget.push_back(dish.count);
    // A second piece charged to the first goal would leave -1 and 1 here.
    EXPECT_EQ(budget, (std::vector{0, 0})) << "no more food came than the two goals asked for";
}

TEST_F(OddStagesTest, IceCreamWithAnIntervalOfNoMovesGrowsAtEverySwap) {
    Stage stage = Plain();
    stage.panels[0].listinfo.push_back({PanelType::IceCream_Block, 1});
    stage.items[0] = ItemType::None;
    // An interval of 0 leaves no moves to wait for, so one swap is enough to show the growth.
    stage.IceCream_Interval = 0;
    Start(stage);
    const auto blocks = [] { return IceCreamPanel::m_Count; };
    const int before = blocks();
    // m_Count is static and so not tied to one board; this checks that it stands at this board's
    // single block before the move.
    ASSERT_EQ(before, 1);
    PlayAnyMove();
    game.Settle();
    EXPECT_GT(blocks(), before);
}

TEST_F(OddStagesTest, WhatTheGameCannotPlayIsRefusedByItsLoaderWithItsPlace) {
    // The numbers lie one past their limits: 121 for 120, 1000 for 999, 10001 for 10000, and three
    // colours where four are needed. The text must also name the place, such as the cell with its
    // x and y.
    const std::pair<const char*, void (*)(Stage&)> faults[] = {
        {"the stage: limit_Move: 121 is not 0 to 120", [](Stage& s) { s.limit_Move = 121; }},
        {"the stage: missionInfo[0].count: 1000 is more than the 999", [](Stage& s) { s.missionInfo[0].count = 1000; }},
        {"the stage: panels, cell 0 (x 0, y 0): holds Wafer_floor twice",
         [](Stage& s) {
             s.panels[0].listinfo = {{PanelType::Wafer_floor, 1}, {PanelType::Wafer_floor, 1}};
         }},
        {"the stage: appearColor: fewer than 4 colours",
         [](Stage& s) { s.appearColor = {true, true, true, false, false, false}; }},
        {"the stage: panels, cell 8 (x 8, y 0): has no floor", [](Stage& s) { s.panels[8].listinfo.clear(); }},
        {"the stage: focus: has 10001 entries, more than the 10000 that the board can pulse while it waits",
         [](Stage& s) { s.focus.assign(10'001, 0); }},
        {"the stage: panels, cell 60 (x 6, y 6): holds Jam on a hole",
         [](Stage& s) {
             // Cell 60 is x 6, y 6, just outside the six by six cells of `Plain`, and so a hole.
             s.panels[60].listinfo.push_back({PanelType::Jam, -1});
         }},
    };
    for (const auto& [fault, change] : faults) {
        Stage stage = Plain();
        change(stage);
        EXPECT_THAT([&] { game.StartStage(stage); }, testing::ThrowsMessage<InvalidStage>(testing::HasSubstr(fault)));

        // The same stage now goes through GameStart, where the refusal must show as a notice
        // window and not as an exception.
        Match().SetStandInStage(stage);
        GameManager::Instance()->GameStart(1);
        game.Settle();
        EXPECT_THAT(game.Windows(), testing::Contains("notice_window")) << fault;
        // Closed so that the next case cannot find this notice and pass because of it.
        WindowManager::Instance()->CloseAll();
    }
}

}  // namespace
