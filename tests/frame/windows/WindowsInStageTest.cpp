/*
 * Checks how windows and a running stage hold each other up: when the back key or a return from
 * the background may pause, and when a message blocks the pieces. Every test starts from the same
 * small board, at rest.
 */
#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "playtest/BoardText.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowsInStage : public GameTest {
protected:
    // Swapping (3, 0) with (2, 0) turns "R R G R" into "R R R G", the match that the back key test
    // needs for its cascade.
    WindowsInStage() { game.StartStage(playtest::StageFromRows({"R R G R", "B Y P O", "Y P O B"})); }

    WindowManager& windows = *WindowManager::Instance();
    MatchManager& match = *MatchManager::Instance();
};

TEST_F(WindowsInStage, TheBackKeyPausesOnlyWhileTheBoardWaits) {
    game.Swap(3, 0, 2, 0);
    game.Back();
    EXPECT_THAT(game.Windows(), IsEmpty()) << "during the swap";
    ASSERT_TRUE(game.RunUntil([this] { return match.m_StepType == StepType::Matching; }));
    game.Back();
    EXPECT_THAT(game.Windows(), IsEmpty()) << "during the cascade";

    game.Settle();
    game.Back();
    EXPECT_THAT(game.Windows(), ElementsAre("pause_window"));
}

TEST_F(WindowsInStage, ReturningFromTheBackgroundPausesOnlyAStageThatIsBeingPlayed) {
    game.Background();
    game.Foreground();
    EXPECT_THAT(game.Windows(), ElementsAre("pause_window"));

    // Starting a stage stops at the mission window, before play begins, so coming back adds no
    // pause window.
    GameManager::Instance()->GameStart(1);
    game.Settle();
    game.Background();
    game.Foreground();
    EXPECT_THAT(game.Windows(), ElementsAre("mission_window"));
}

TEST_F(WindowsInStage, PiecesStayBlockedUntilTheLastMessageHasGone) {
    windows.Open(WindowIds::one_button_window);
    windows.Open(WindowIds::two_button_window);
    windows.Close(WindowIds::two_button_window);
    // Closing the upper of two messages must not release the pieces while the lower one is still
    // open.
    EXPECT_EQ(match.m_TouchState, TouchState::NotTouch);
    windows.Close(WindowIds::one_button_window);
    EXPECT_EQ(match.m_TouchState, TouchState::Switching);
}

}  // namespace
