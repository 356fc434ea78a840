/*
 * Starts stages in unusual circumstances, such as in the middle of a move, after repeated failures
 * or from broken data, and checks the board, the saved progress and the colours drawn. Most tests
 * build a Stage, hand it to Start and then read the match, the missions or the game manager. The
 * dice of the rules are shared by all of them, so a test that compares two games seeds them again
 * right before each. The last test damages sound boards on purpose, to show that the invariants
 * used elsewhere do notice.
 */
#include <map>

#include "frame/GameManager.h"
#include "support/BoardTest.h"

namespace {

class StageStartTest : public BoardTest {
protected:
    static Stage FullBoard() { return StageFromRows(Rows(9, "? ? ? ? ? ? ? ? ?")); }

    /// Restarts with the same dice, plays a little, and answers all that came of it.
    std::string RestartAndPlay() {
        // With the dice set back, a difference in the result can only come from something that the
        // game before left behind.
        RulesRandom() = engine::Random(7);
        Match().StartGame(1);
        game.Frames(2);
        game.Settle();
        game.Back();
        game.Settle();
        for (int move = 0; move < 3; ++move) {
            Match().m_HintBoard = 0;
            PlayAnyMove();
        }
        game.Frames(150);
        EXPECT_EQ(Missions().List_MsInfo_UI, Missions().List_MsInfo_PC);
        // One string holds picture, goals, moves and score, so a single comparison covers them and
        // a failure prints them.
        return testing::PrintToString(std::tuple(Picture(), GoalsLeft(), MovesLeft(), Match().GameScore));
    }
};

TEST_F(StageStartTest, ARestartAtAnyMomentOfAMoveGivesTheSameGameAsOneAtRest) {
    Stage stage = FullBoard();
    stage.missionInfo.clear();
    for (MissionKind kind : {MissionKind::Red, MissionKind::Yellow, MissionKind::Green, MissionKind::Blue}) {
        // 500 of each colour keeps the stage from being won during the few moves played.
        stage.missionInfo.push_back({MissionType::OrderN, kind, 500});
    }
    stage.appearColor = {true, true, true, true, false, false};
    Start(stage);
    const std::string atRest = RestartAndPlay();

    for (int frames = 0; frames < 90; frames += 4) {
        // Another seed for each round, so that the interrupted games differ as well as the moment
        // of the restart.
        RulesRandom() = engine::Random(frames);
        Start(stage);
        // Extra moves are still being added when the restart comes, and they must not reach the
        // new game.
        Missions().MoveAddCnt(MissionManager::MoveAddType::Continue, 5, [] {});
        SwapAny();
        game.Frames(frames);
        ASSERT_EQ(RestartAndPlay(), atRest) << "restarted after " << frames << " frames";
    }
}

TEST_F(StageStartTest, AStageThatIsLeftNeitherFailsNorClearsAfterwards) {
    const struct {
        int goal, moves, frames;
        // The first case has used its last move with the goal far off, the second has met its goal
        // of three reds with its last move, and the third is already in the bonus time that
        // follows a clear.
        MatchState leftIn;
    } cases[] = {
        {999, 1, 20, MatchState::Playing}, {3, 1, 20, MatchState::Playing}, {3, 9, 240, MatchState::BonusTime}};
    for (const auto& [goal, moves, frames, leftIn] : cases) {
        Stage stage = StageFromRows({"R R B", "G Y R"});
        stage.limit_Move = moves;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, goal}};
        Start(stage);
        Swap({2, 1}, {2, 0});
        game.Frames(frames);
        ASSERT_EQ(Match().m_MatchState, leftIn);

        GameManager::Instance()->GameEnd();
        // Long enough for a pending failure or clear to come through and write to the save.
        game.Frames(900);

        GameData& saved = GameManager::Instance()->m_GameData;
        EXPECT_EQ(saved.gameInfo.currentStage, 1);
        EXPECT_EQ(saved.SSD_GetData(1), StageSaveData{.m_stageIdx = 1});
    }
}

TEST_F(StageStartTest, AMissingOrBrokenStageShowsANoticeInsteadOfABoard) {
    Stage broken = FullBoard();
    // 80 items for 81 cells make the stage invalid.
    broken.items.pop_back();
    for (const int number : {1, 9999}) {
        // A sound board is shown first, so that the field found inactive below was really put
        // away.
        Start(FullBoard());
        Match().SetStandInStage(broken);
        GameManager::Instance()->GameStart(number);
        game.Settle();

        EXPECT_THAT(game.Windows(), testing::Contains("notice_window"));
        EXPECT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
        EXPECT_FALSE(Match().m_gameField->IsActive());
        EXPECT_EQ(GameManager::Instance()->m_GameData.SSD_GetData(number), StageSaveData{.m_stageIdx = number});
    }
}

TEST_F(StageStartTest, TheCellsInUseAreCentred) {
    Start(FullBoard());
    const Vec2 middle = Cell(4, 4).GetBoardPos();
    EXPECT_NEAR(middle.x, 0, 1e-4);

    Start(StageFromRows({".", ". . R R B", ". . G Y R", ". . B P O"}));
    // Columns 2 to 4 and rows 1 to 3 are in use, so x 3, y 2 has to lie where the middle of the
    // full board lay.
    EXPECT_LT(glm::distance(Vec2(Cell(3, 2).GetBoardPos()), middle), 1e-4);
    EXPECT_EQ(Match().TopEmptyCnt, 1);
    // Rows 4 to 8 are empty.
    EXPECT_EQ(Match().BottomEmptyCnt, 5);
}

TEST_F(StageStartTest, RepeatedFailuresThinOutColorsThatNoGoalNeeds) {
    const struct {
        int fails, colors;
        double purple, blue;  // their shares of the draws; orange is the goal
    } cases[] = {{3, 6, 1 / 6., 1 / 6.},
                 {4, 6, 0.7 / 6, 0.7 / 6 + 0.3 / 5},
                 {9, 6, 0, 0.2 / 5},
                 {11, 6, 0, 0},
                 {9, 4, 0.2 / 4, 0.2 / 4 + 0.8 / 3}};
    game.FinishStartUp();
    for (const auto& test : cases) {
        // Set before Start, so that the stage begins with this many failures behind it.
        GameManager::Instance()->m_GameData.SSD_GetData(1).m_failCnt = test.fails;
        Stage stage = FullBoard();
        std::fill(stage.appearColor.begin(), stage.appearColor.end() - test.colors, false);
        Start(stage);

        // A share of about 0.32, the largest here, strays by some 0.0033 over 20000 draws, so the
        // tolerance of 0.01 is three times that.
        constexpr int kDraws = 20000;
        std::map<ColorType, double> share;
        for (int i = 0; i < kDraws; ++i) share[Match().GetRandomColor()] += 1. / kDraws;
        EXPECT_NEAR(share[ColorType::PURPLE], test.purple, 0.01) << test.fails << " failures";
        EXPECT_NEAR(share[ColorType::BLUE], test.blue, 0.01) << test.fails << " failures";
    }
}

TEST_F(StageStartTest, APieceOfAColouredKindThatIsGivenNoColourTakesOneInPlay) {
    Stage stage = StageFromRows({"? ? ? ? ? ?", "?- ?| ?:Key ?:Chameleon ?:TimeBomb ?:Mystery", "@ :Spiral ? ? ? ?"});
    // Takes away the colours that the letters gave, so those found below were chosen by the game.
    std::ranges::fill(stage.colors, ColorType::None);
    stage.JewelTreeItemColor.assign(Stage::kJewelCount, ColorType::None);
    std::fill(stage.appearColor.begin() + 4, stage.appearColor.end(), false);
    Start(stage);
    for (const Board* cell : Match().m_ListBoard) {
        if (!cell->m_item) continue;
        const Item& piece = *cell->m_item;
        SCOPED_TRACE(EnumName(piece.m_ItemType));
        if (IsColoured(piece.m_ItemType)) {
            EXPECT_THAT(Match().m_AppearColor, testing::Contains(piece.m_Color));
        } else {
            EXPECT_EQ(piece.m_Color, ColorType::None);
        }
    }
    EXPECT_THAT(Match().m_CSD.JewelTreeItemColor, testing::Each(ColorType::Rnd));
    ExpectSoundBoard();

    // One dragged onto a rainbow sets off a strike at its colour, which takes it away too.
    stage = StageFromRows({"@ ? ?", "? ? ?"});
    std::ranges::fill(stage.colors, ColorType::None);
    Start(stage);
    Play({1, 0}, {0, 0});
}

TEST_F(StageStartTest, TheInvariantsNoticeADamagedBoard) {
    const Action damages[] = {
        [] { Cell(0, 0).m_item->GetNode().SetLocalScale(0.9f); },
        [] { Cell(0, 0).m_item->GetNode().SetPosition(Cell(1, 0).GetBoardPos()); },
        [] { Cell(0, 0).IsDropAnim = true; },
        [] { Cell(2, 0).m_item->SetColor(ColorType::RED); },
        [] { Cell(0, 0).CreateItem(ItemType::Normal, ColorType::RED); },
    };
    for (const Action& damage : damages) {
        Start(StageFromRows({"R R B", "G Y R"}));
        // Shows that the board was sound before, so what is found afterwards comes from the
        // damage.
        ExpectSoundBoard();
        damage();
        EXPECT_THAT(playtest::FindViolations(), testing::Not(testing::IsEmpty()));
    }
}

}  // namespace
