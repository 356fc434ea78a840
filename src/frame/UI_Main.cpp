/*
 * Runs the title's progress bar and then hands over to the next state. The bar is emptied and
 * shown, filled a tenth for each step, and hidden at the end, where the music starts and the saved
 * first-play option decides between stage 1 and the world map.
 */
#include "frame/UI_Main.h"

#include "engine/Application.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "screens/map/StageItemManager.h"

void UI_Main::ProgressLoading() {
    Progress_bar->SetFillAmount(0);
    ShowProgress(true);
}

void UI_Main::ProgressState() {
    ++m_Process;
    // The cast keeps the fraction: 3 of 10 steps fill 0.3 of the bar, where integer division would
    // give 0.
    Progress_bar->SetFillAmount(static_cast<float>(m_Process) / m_MaxProcess);
}

void UI_Main::ProgressLoadingEnd() {
    ShowProgress(false);
    SoundManager::Instance()->PlayBGM("intro_bgm");
    ChanageState();
}

void UI_Main::ChanageState() {
    SoundManager::Instance()->PlayEffect("play_click");
    StageItemManager::Instance()->Init(false);
    GameManager& game = *GameManager::Instance();
    if (game.m_GameData.gameOption.GamePlayFirst) {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(1);
    } else {
        game.SetGameState(GAMESTATE::WorldMap);
    }
}

// `OnDestroy` in the base calls this too, so it can run on leaving the state and again when the
// node goes.
void UI_Main::EndUI() {
    // The title is not shown again, so its pages go now instead of beside those of the screen that follows it.
    auto& atlas = engine::App().Service<engine::SpriteAtlas>();
    for (const Image* art : m_art) atlas.LetGo(*art->GetSprite());
}

void UI_Main::ShowProgress(bool show) const {
    Progress_bar->GetNode().SetActive(show);
    Progress_barbg->GetNode().SetActive(show);
}
