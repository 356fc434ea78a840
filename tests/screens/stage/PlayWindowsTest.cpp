/*
 * Follows the windows and ads around a stage: the mission window before it, the offer of extra
 * moves, the gift during play, the banner and the pause. A local ad service stands behind the
 * tests, so they can ask which ad format is on the screen and close a video early or late. The
 * usual path is to open a stage, press an ad button, sit through the video and then check the
 * moves, the board or the windows. Saved switches and failure counts are read back from the save
 * data.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "screens/stage/MissionWindow.h"
#include "services/AdManager.h"
#include "services/local/LocalServices.h"
#include "support/HudTest.h"

namespace {

using platform::AdFormat;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

class PlayWindowsTest : public HudTest {
protected:
    /// Starts the stage with its ads loaded, and stops as its mission window opens.
    void Open(const Stage& stage) {
        // The stage is started twice. The first start lets time pass until a rewarded video is
        // ready, and GameStart then opens the mission window with the video at hand.
        Start(stage);
        game.RunUntil([] { return AdManager::Instance()->IsAdRewardedReady(); }, 5);
        GameManager::Instance()->GameStart(1);
        game.RunUntil([&] { return !game.Windows().empty(); }, 1);
    }
    /// Sits through the video that has been asked for, or leaves it early.
    void WatchVideo(bool toTheEnd) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(game.RunUntil([] { return IsOnScreen(AdFormat::Rewarded); }, 2));
        // 330 frames are enough to earn the reward and 60 are not. In both cases the player closes
        // the ad by its button.
        game.Frames(toTheEnd ? 330 : 60);
        Choose("CloseAd");
    }
    void Press(const std::string& button) {
        game.Settle();
        game.Press(button);
    }
    static bool IsOnScreen(AdFormat format) {
        return LocalServices::Get().ads.StatusOf(format) == platform::LocalAdMediation::Status::OnScreen;
    }
    static bool IsPlaying() { return Match().m_MatchState == MatchState::Playing; }
};

TEST_F(PlayWindowsTest, TheMissionWindowShowsFourGoalsAtMostAndLeavesByItself) {
    Stage stage = OneMove();
    stage.missionInfo.clear();
    // The goals are kinds 1 to 5 with counts of 10 to 50. The fifth must be left out, and the
    // other four must keep their order.
    for (int kind = 1; kind <= 5; ++kind)
        stage.missionInfo.push_back({MissionType::OrderN, MissionKind{kind}, kind * 10});
    Open(stage);

    std::vector<std::string> goals;
    for (const Node* slot : WindowManager::Instance()->GetWindow<MissionWindow>(WindowIds::mission_window)->m_mission) {
        if (!slot->IsActive()) continue;
        goals.push_back(slot->GetInChildren<Image>()->GetSprite()->name + " " + slot->GetInChildren<Text>()->GetText());
    }
    EXPECT_THAT(goals, ElementsAre("item_01 10", "item_02 20", "item_03 30", "item_04 40"));
    // The two waits enclose the moment at which the window leaves: not within 3, but before 3.5.
    EXPECT_FALSE(game.RunUntil(IsPlaying, 3));
    EXPECT_TRUE(game.RunUntil(IsPlaying, 0.5));
    EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST_F(PlayWindowsTest, OnlyAVideoWatchedToItsEndAddsThreeMovesAndOnlyToThatStage) {
    Open(OneMove());
    Press("AdMoves");
    WatchVideo(false);
    EXPECT_FALSE(game.RunUntil(IsPlaying, 10)) << "the window should now wait for the player";
    Choose("Play");
    EXPECT_EQ(MovesLeft(), 30);

    Open(OneMove());
    Press("AdMoves");
    WatchVideo(true);
    // After a reward the window closes by itself and play starts with 30 + 3 moves, whereas a
    // video left early makes it wait for Play and adds nothing.
    EXPECT_TRUE(game.RunUntil(IsPlaying, 3));
    EXPECT_EQ(MovesLeft(), 33);

    Start(OneMove());
    EXPECT_EQ(MovesLeft(), 30);
}

TEST_F(PlayWindowsTest, TheGiftIsOfferedAfterTheFirstMoveAndPutsOneSpecialPieceOnTheBoard) {
    Open(OneMove());
    Choose("Play");
    EXPECT_THAT(game.Buttons(), Not(Contains("AdGift")));
    MakeTheMove();
    game.Settle();
    // The gift passes through two windows: a question before the video and a message after it. The
    // piece is put on the board once that message is closed.
    Choose("AdGift");
    ASSERT_THAT(game.Windows(), ElementsAre("two_button_window"));
    Press("OK");
    WatchVideo(true);
    game.Settle();
    ASSERT_THAT(game.Windows(), ElementsAre("one_button_window"));
    Choose("OK");
    game.Frames(120);

    const auto isSpecial = [](const Board* cell) {
        return cell->m_item && cell->m_item->m_ItemType != ItemType::Normal;
    };
    // The count covers the whole board, so it holds only if the earlier move made no special piece
    // of its own.
    EXPECT_EQ(std::ranges::count_if(Match().m_ListBoard, isSpecial), 1);
    EXPECT_THAT(game.Buttons(), Not(Contains("AdGift")));
}

TEST_F(PlayWindowsTest, TheBannerComesOnceItHasLoadedAndMakesWayForThePause) {
    Start(OneMove());
    EXPECT_TRUE(game.RunUntil([] { return IsOnScreen(AdFormat::Banner); }, 3));
    Choose("Pause");
    // The pause trades the banner for the medium rectangle, and resuming trades them back.
    // Quitting from the pause must leave neither.
    EXPECT_FALSE(IsOnScreen(AdFormat::Banner));
    EXPECT_TRUE(IsOnScreen(AdFormat::MediumRectangle));
    Choose("Resume");
    EXPECT_TRUE(IsOnScreen(AdFormat::Banner));
    EXPECT_FALSE(IsOnScreen(AdFormat::MediumRectangle));
    Choose("Pause");
    Choose("Quit");
    EXPECT_FALSE(IsOnScreen(AdFormat::Banner) || IsOnScreen(AdFormat::MediumRectangle));
}

TEST_F(PlayWindowsTest, ThePauseSavesItsSwitchesAtOnce) {
    Start(OneMove());
    Choose("Pause");
    Choose("Music");
    // LoadData reads the store while the pause is still open, so a switch that was saved only on
    // closing would fail here.
    EXPECT_FALSE(GameData::LoadData()->gameOption.Bg_Snd);
    EXPECT_FALSE(SoundManager::Instance()->isBGMPlaying());
    Choose("Sound");
    // Music is switched back on after the sound has gone off, which shows that neither switch
    // changes the other.
    Choose("Music");
    EXPECT_TRUE(GameData::LoadData()->gameOption.Bg_Snd);
    EXPECT_TRUE(SoundManager::Instance()->isBGMPlaying());
    EXPECT_FALSE(GameData::LoadData()->gameOption.Effect_Snd);
    EXPECT_FALSE(SoundManager::Instance()->isEffect());
}

TEST_F(PlayWindowsTest, LeavingThroughThePauseIsOneFailedPlayAndALateRetryAlsoLengthensTheRunOfFailures) {
    struct Case {
        const char* button;
        int moves;
        int runOfFailures;
        GAMESTATE screen;
    };
    int plays = 0;
    // Every way out counts as a failed play, but only Replay with a limit of 5 moves lengthens the
    // run of failures. Replay with 6 and Quit with 5 both leave it at 0.
    for (const Case& leaving : {Case{"Replay", 6, 0, GAMESTATE::ThreeMatch},
                                {"Quit", 5, 0, GAMESTATE::WorldMap},
                                {"Replay", 5, 1, GAMESTATE::ThreeMatch}}) {
        SCOPED_TRACE(plays);
        Stage stage = OneMove();
        stage.limit_Move = leaving.moves;
        Start(stage);
        Choose("Pause");
        const Vec2 button = game.PixelOf(*game.Find(leaving.button));
        // The button's position was taken beforehand, so the second and third taps hit the same
        // spot after the first has already acted. They must not count further failures.
        for (int tap = 0; tap < 3; ++tap) game.TapAt(button);
        game.Frames(30);

        EXPECT_EQ(GameManager::Instance()->GetGameState(), leaving.screen);
        EXPECT_EQ(WindowManager::Instance()->IsActive(WindowIds::mission_window),
                  leaving.screen == GAMESTATE::ThreeMatch);
        // The total rises by one per round, giving 1, 2 and 3. EXPECT_EQ evaluates its arguments
        // once, so the increment inside it is sound.
        EXPECT_EQ(Saved().SSD_GetData(1).m_totalFailCnt, ++plays);
        EXPECT_EQ(Saved().SSD_GetData(1).m_failCnt, leaving.runOfFailures);
    }
}

}  // namespace
