#pragma once

#include "screens/map/StageItemManager.h"
#include "services/ServiceTest.h"
#include "services/local/TestVideo.h"

/// An end-to-end test of how stages end and of what the player is given. Its stages are boards of its own, put in place
/// of whichever stage is running, so that it does not depend on how the real ones are tuned.
class RewardTest : public ServiceTest {
protected:
    static PlayerAssetManager& Assets() { return *PlayerAssetManager::Instance(); }
    /// Of all kinds together.
    static int Boosters() { return Assets().GetItemCount(0) + Assets().GetItemCount(1) + Assets().GetItemCount(2); }
    /// What the first label at or below that node says.
    std::string TextOf(std::string_view node) const { return game.Find(node)->GetInChildren<Text>()->GetText(); }

    /// Launches as a player who has come to that stage and owns no coins, and starts it.
    void ArriveAt(int stage) {
        game.FinishStartUp();
        Saved().gameInfo.currentStage = stage;
        Relaunch();
        Assets().SubCoin(Coins());
        Enter(stage);
    }
    void Enter(int stage) {
        Start(SmallStage());
        Match().m_StageIndex = stage;
    }

    /// Replaces the board of the running stage, and gets through the opening windows.
    void UseBoard(const Stage& board) {
        while (!game.Windows().empty()) WindowManager::Instance()->CloseAll();
        Match().m_DataSet = 1;  // Only the first set has tutorials.
        Match().StartGame(board);
        game.Settle();
        while (!game.Windows().empty()) Press({game.Windows().back() == "mission_window" ? "Play" : "OK"});
        Match().m_DataSet = 0;
    }

    /// Clears the running stage, and returns as the result window opens.
    void Win(int stars) {
        constexpr int kOutOfReach = 10'000'000;
        Stage board = OneMoveBoard();
        board.missionInfo.front().kind = MissionKind::Red;
        board.missionInfo.front().count = 3;
        board.scoreStar1 = 1;
        board.scoreStar2 = stars >= 2 ? 2 : kOutOfReach;
        board.scoreStar3 = stars >= 3 ? 3 : kOutOfReach + 1;
        UseBoard(board);
        Swap({2, 1}, {2, 0});
        ASSERT_TRUE(game.RunUntil([] { return WindowManager::Instance()->IsActive(WindowIds::game_result_window); }));
    }
    /// The same, and sits through the presentation.
    void WinAndWatch(int stars) {
        Win(stars);
        game.Frames(300);
    }

    /// Runs out of moves in the running stage.
    void Lose() {
        UseBoard(OneMoveBoard());
        LoseAgain();
    }
    void LoseAgain() {
        while (game.Windows().empty()) {
            SwapAny();
            game.Settle();
        }
    }

    /// Taps the button's place in every other step for that many, whatever is there by then.
    void Hammer(std::string_view button, int steps = 8) {
        const Vec2 pixel = game.PixelOf(*game.Find(button));
        for (int step = 0; step < steps; step += 2) game.TapAt(pixel);
        game.Settle();
    }

    /// Sits through the video that is showing, up to its close button.
    void SitThroughVideo() { game.Frames(TestVideo::kSeconds * 60 + 10); }
    void WatchVideo(const std::string& button) {
        Press({button});
        SitThroughVideo();
        Press({"CloseAd"});
    }
    void OpenChest() {
        Press({"Open"});
        game.Frames(40);
    }

private:
    static Stage OneMoveBoard() {
        Stage board = SmallStage();
        board.limit_Move = 1;
        return board;
    }
};
