#pragma once

#include "frame/save/PlayerAssetManager.h"
#include "match/SmallBoardTest.h"

/// Plays small boards that get no refill, with swaps and the hammer.
class LayerTest : public SmallBoardTest {
protected:
    /// With that goal, if any, as the first, and one that is never met.
    Stage Small(const Rows& rows, std::optional<MissionInfo> goal = {}) {
        Stage stage = Closed(rows);
        stage.isWaferMission = stage.isIceCreamMission = stage.isJamMission = true;
        if (goal) stage.missionInfo.insert(stage.missionInfo.begin(), *goal);
        return stage;
    }

    static std::string ShownAt(int x, int y) { return CellsOf(Picture().at(y)).at(x); }

    /// Uses the hammer as a player does, and runs until its turn is over.
    void Hammer(int x, int y, int times = 1) {
        for (; times > 0; --times) {
            PlayerAssetManager::Instance()->AddItem(0, 1);
            game.Press("C_Item1");
            game.Tap(x, y);
            ASSERT_TRUE(game.RunUntil([] { return Match().m_StepType != StepType::Wait; }));
            FinishTurn();
            if (Match().m_StepType == StepType::Wait) ExpectSoundBoard();
        }
    }
};
