#pragma once

#include "frame/GameManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "support/BoardTest.h"

/// A test of the stage's display and of the windows that it opens.
class HudTest : public BoardTest {
protected:
    static UI_ThreeMatch& Hud() { return *UI_ThreeMatch::Instance(); }
    static PlayerAssetManager& Assets() { return *PlayerAssetManager::Instance(); }
    static GameData& Saved() { return GameManager::Instance()->m_GameData; }

    /// A board without refill on which `MakeTheMove` bursts three red pieces, and leaves another move.
    static Stage OneMove() { return WithoutRefill({"R R B Y P", "G Y R P Y", "B G G Y G"}); }
    void MakeTheMove() { Swap({2, 1}, {2, 0}); }

    /// Presses a button once it stands still, and runs until the game has answered.
    void Choose(const std::string& button) {
        game.Settle();
        game.Press(button);
        game.Settle();
    }
};
