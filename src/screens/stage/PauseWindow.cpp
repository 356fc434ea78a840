/*
 * Pauses a stage, switches the sounds, and leads out of the stage by replay or quit. While it is
 * open the board takes no touch and the bottom banner replaces the top one. Replay and quit both
 * go through Leave, which stores the next step in CloseCall and closes the window after the
 * interstitial.
 */
#include "screens/stage/PauseWindow.h"

#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/AdPrompts.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "services/AdManager.h"

namespace {

/// A stage that is given up with no more moves left than this was as good as lost.
constexpr int kFewMoves = 5;

bool IsInStage() {
    return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

GameData& SavedGame() {
    return GameManager::Instance()->m_GameData;
}

}  // namespace

void PauseWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    AdManager::Instance()->Banner_Top_Hide();
    AdManager::Instance()->Banner_Bottom_Show();
    if (!IsInStage()) return;
    // Drops a chosen booster first. That sets the touch state to Switching, so the lock on the
    // next line has to follow it.
    UI_ThreeMatch::Instance()->OnClickItemBlock();
    MatchManager::Instance()->m_TouchState = TouchState::NotTouch;
}

void PauseWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    AdManager::Instance()->Banner_Bottom_Hide();
    // Outside a stage there is no top banner or board touch to bring back.
    if (!IsInStage()) return;
    AdManager::Instance()->Banner_Top_Show();
    MatchManager::Instance()->m_TouchState = TouchState::Switching;
}

void PauseWindow::ShowSwitches() {
    const GameOption& option = SavedGame().gameOption;
    m_effectOn->SetActive(option.Effect_Snd);
    m_effectOff->SetActive(!option.Effect_Snd);
    m_bgSoundOn->SetActive(option.Bg_Snd);
    m_bgSoundOff->SetActive(!option.Bg_Snd);
}

void PauseWindow::EffectSoundSetting() {
    // Flips the saved option and keeps its new value in one step.
    const bool isOn = SavedGame().gameOption.Effect_Snd ^= true;
    SoundManager::Instance()->isEffect(isOn);
    // Played after the switch, and only when effects have just been turned on.
    if (isOn) SoundManager::Instance()->PlayEffect("button_click");
    ShowSwitches();
    SavedGame().SaveData();
}

void PauseWindow::BGSoundSetting() {
    const bool isOn = SavedGame().gameOption.Bg_Snd ^= true;
    SoundManager& sound = *SoundManager::Instance();
    sound.isBGM(isOn);
    sound.PlayEffect("button_click");
    if (isOn) {
        // Turning the music on picks one of the two stage tunes by a coin flip.
        sound.PlayBGM(LooksRandom().CoinFlip() ? "play_bgm2" : "play_bgm1");
    } else {
        sound.StopBGM();
    }
    ShowSwitches();
    SavedGame().SaveData();
}

void PauseWindow::Replay() {
    SoundManager::Instance()->PlayEffect("play_click");
    // The stage's result is reported before GameStart, while the MatchManager still holds the
    // stage being left.
    Leave([] {
        MatchManager& match = *MatchManager::Instance();
        // Giving up with 5 moves left counts as a failed stage, with 6 it does not.
        if (match.m_CSD.limit_Move <= kFewMoves) match.StageFailCount(true);
        match.Analytics_GameEnd(false);
        WindowManager::Instance()->CloseAll();
        GameManager::Instance()->GameStart(match.m_StageIndex);
    });
}

void PauseWindow::QuitClick() {
    Leave([] {
        MatchManager::Instance()->Analytics_GameEnd(false);
        // Asked when the step runs and not at the click, since an ad may have come between.
        if (IsInStage()) GameManager::Instance()->GameEnd();
    });
}

void PauseWindow::Leave(Action next) {
    // Set before the ad, so it is in place whenever Close comes.
    CloseCall = std::move(next);
    AfterInterstitial([this] { Close(); });
}
