/*
 * Shows the lost stage's number, reports the loss as it opens, and offers a replay or the way out.
 * Both buttons pass their next step to Leave, which stores it in CloseCall and closes the window
 * after an interstitial.
 */
#include "screens/stage/GameOverWindow.h"

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "screens/AdPrompts.h"
#include "screens/map/StageItemManager.h"

namespace {

constexpr int kLevelText = 39;
constexpr int kTryAgainText = 40;

}  // namespace

void GameOverWindow::OnInit() {
    const TableDataManager& texts = *TableDataManager::Instance();
    const int stage = StageItemManager::Instance()->NowPlayStage;
    m_title->SetText(texts.GetLocalizeText(kLevelText) + " " + std::to_string(stage));
    m_infoTxt->SetText(texts.GetLocalizeText(kTryAgainText));
    MatchManager::Instance()->Analytics_GameEnd(false);
    MatchManager::Instance()->PlayTimeCheck();
}

void GameOverWindow::ReplayClick() {
    SoundManager::Instance()->PlayEffect("play_click");
    Leave([] { GameManager::Instance()->GameStart(MatchManager::Instance()->m_StageIndex); });
}

void GameOverWindow::GameOverExit() {
    Leave([] {
        // The state is tested when this action runs, not at the press, so GameEnd is called only
        // if the match is still the current state.
        if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) GameManager::Instance()->GameEnd();
    });
}

void GameOverWindow::Leave(Action next) {
    CloseCall = std::move(next);
    AfterInterstitial([this] { Close(); });
}
