#include "frame/UI_Main.h"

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

void UI_Main::ShowProgress(bool show) const {
    Progress_bar->GetNode().SetActive(show);
    Progress_barbg->GetNode().SetActive(show);
}
