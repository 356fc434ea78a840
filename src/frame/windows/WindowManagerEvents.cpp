#include "engine/Input.h"
#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/stage/TutorialManager.h"
#include "services/AdManager.h"
#include "services/local/ServiceScreen.h"

namespace {

bool IsTutorialRunning() {
    return TutorialManager::Instance() && TutorialManager::Instance()->isTutorial;
}

}  // namespace

void WindowManager::OnUpdate() {
    if (engine::GetInput().WasKeyPressed(engine::Key::Escape)) OnBackKey();
}

void WindowManager::OnBackKey() {
    if (ServiceScreen* screen = ServiceScreen::Topmost()) {
        screen->Dismiss();
        return;
    }
    // A window that is waiting for an ad is out of the key's reach, as it is of the finger's.
    if (AdManager::Instance()->IsShowAd()) return;
    if (IsTutorialRunning()) {
        TutorialManager::Instance()->OnClick_Skip();
        return;
    }
    if (m_backWindowList.empty()) {
        OnBackKeyWithoutWindow();
        return;
    }
    // Windows that other code has hidden or destroyed leave the stack here.
    while (!m_backWindowList.empty() && !(m_backWindowList.back() && m_backWindowList.back()->IsRunning())) {
        m_backWindowList.pop_back();
    }
    BackgroundSetting();
    if (!m_backWindowList.empty() && !m_backWindowList.back()->IsClosing()) m_backWindowList.back()->BackButtonClick();
}

void WindowManager::OnBackKeyWithoutWindow() {
    if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) {
        Open(WindowIds::game_quit_window);
        return;
    }
    const MatchManager& match = *MatchManager::Instance();
    const bool isWaiting = match.m_StepType == StepType::Wait && !match.isSwitching;
    if (isWaiting || match.m_MatchState == MatchState::GameClear) Open(WindowIds::pause_window);
}

void WindowManager::OnApplicationPause(bool paused) {
    if (std::exchange(isPause, paused) && !paused) OnReturn();
}

void WindowManager::OnReturn() {
    AdManager& ads = *AdManager::Instance();
    if (ads.IsShowAd() || IsActive(WindowIds::shop_window)) return;
    const bool isInStage = GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
    if (isInStage && (IsTutorialRunning() || MatchManager::Instance()->m_MatchState != MatchState::Playing)) return;

    const Action pauseTheStage = [this, isInStage] {
        // A cascade that was under way goes on behind the ad, and may have ended the stage.
        if (isInStage && MatchManager::Instance()->m_MatchState == MatchState::Playing) Open(WindowIds::pause_window);
    };
    if (ads.IsInterstitial()) {
        ads.ShowInterstitial(pauseTheStage);
    } else {
        pauseTheStage();
    }
}
