#pragma once

#include "frame/windows/BaseWindow.h"

/// Interrupts a stage: the sound switches, which are saved as they are pressed, and the ways back in, to the stage's
/// beginning and to the map. The board takes no touch while it is open. Leaving counts as a failed play.
class PauseWindow final : public BackBaseWindow {
public:
    /// The two faces of each switch.
    Node* m_effectOn = nullptr;
    Node* m_effectOff = nullptr;
    Node* m_bgSoundOn = nullptr;
    Node* m_bgSoundOff = nullptr;

    void EffectSoundSetting();
    void BGSoundSetting();
    void resumeClick() { Close(); }
    void Replay();
    void QuitClick();

    void OnInit() override { ShowSwitches(); }
    void BackButtonClick() override { resumeClick(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSwitches();
    /// Closes the window, after an interstitial if one is due, and then runs `next`.
    void Leave(Action next);
};
