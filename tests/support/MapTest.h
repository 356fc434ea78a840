#pragma once

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/time/TimeManager.h"
#include "match/MatchManager.h"
#include "playtest/BoardText.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "support/GameTest.h"

/// An end-to-end test of a returning player, who launches the game and finds the world map.
class MapTest : public GameTest {
protected:
    /// Without network time, so that no daily reward gets in the way.
    MapTest() : GameTest({.hasNetworkTime = false, .firstScene = kMainScene}) { game.FinishStartUp(); }

    /// Relaunches with that many stages cleared, each with `stage % 3 + 1` stars, and no animal met.
    void ReturnHavingCleared(int stages) {
        Saved().gameInfo.currentStage = stages + 1;
        Saved().gameAsset.Animal = {};
        for (int stage = 1; stage <= std::min(stages, 300); ++stage) {
            Saved().SSD_GetData(stage).m_bestStartCnt = stage % 3 + 1;
        }
        Saved().gameOption.RateRecodeChk = true;
        Relaunch();
    }
    /// Stage 1 is a small board of the test's own.
    void Relaunch() {
        game.Restart();
        game.FinishStartUp();
        MatchManager::Instance()->SetStandInStage(playtest::StageFromRows({"R R B", "G Y R"}));
        game.Frames(5);
    }
    /// Presses a button and waits for the windows to come to rest.
    void Press(std::string_view button) {
        game.Press(button);
        game.Frames(40);
    }
    /// What the first label at or below that node says.
    std::string TextOf(std::string_view node) const { return game.Find(node)->GetInChildren<Text>()->GetText(); }

    static GameData& Saved() { return GameManager::Instance()->m_GameData; }
    static PlayerAssetManager& Assets() { return *PlayerAssetManager::Instance(); }
    static StageItemManager& Stages() { return *StageItemManager::Instance(); }
    static WorldMapUI& Bar() { return *WorldMapUI::instance(); }
};
