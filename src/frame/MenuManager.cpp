/*
 * Runs the world map's menu: folds the options with a single tween sequence, flips the sound
 * switches, and opens windows or a stage. The open flag records the state last asked for, not
 * whether the movement has finished. Each sound switch changes the saved option, the SoundManager
 * and the marks together, then saves the game.
 */
#include "frame/MenuManager.h"

#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "screens/map/StageItemManager.h"

namespace {

constexpr float kOptionPitch = 120;  ///< Canvas units.
constexpr float kSecondsPerOption = 0.1f;
constexpr float kTurnSeconds = 0.4f;

}  // namespace

void MenuManager::optionchk() const {
    ShowMark(kEffects, SoundManager::Instance()->isEffect());
    ShowMark(kMusic, SoundManager::Instance()->isBGM());
}

// Exactly one of a sound's two marks is active after this.
void MenuManager::ShowMark(int sound, bool isOn) const {
    m_OptionCoverObjs[sound]->SetActive(!isOn);
    m_OptionCoverObjs2[sound]->SetActive(isOn);
}

void MenuManager::OpenOptionMenu(bool bOpen) {
    // Stores the wanted state and leaves if it was already that, so the closing call in OnEnable
    // does nothing on a menu that is closed.
    if (std::exchange(isOpen, bOpen) == bOpen) return;
    // Or a closing that is still under way would hide the menu that has just been opened again.
    m_folding.Kill();
    m_folding = tween::Sequence(GetNode());

    // On opening, the holder must be active before the options move; on closing, it is hidden only
    // after they are back.
    if (bOpen) m_Option->SetActive(true);
    float place = 0;
    for (Node* option : m_OptionObjs) {
        // Three options open to heights 120, 240 and 360 over 0, 0.1 and 0.2 seconds, all starting
        // together; the nearest is in place at once. Closing brings each back to 0 in the same
        // time.
        const float y = bOpen ? kOptionPitch * (place + 1) : 0;
        m_folding.Insert(0, tween::LocalMoveY(*option, y, kSecondsPerOption * place).SetEase(Ease::OutQuart));
        ++place;
    }
    // Appended before the icon's turn is inserted, so that hiding follows the options' movement
    // and does not wait for the turn.
    if (!bOpen) m_folding.AppendCallback([this] { m_Option->SetActive(false); });
    if (m_OptionImage) {
        m_folding.Insert(0, tween::Rotate(*m_OptionImage, bOpen ? 180 : 0, kTurnSeconds).SetEase(Ease::OutQuart));
    }
}

void MenuManager::moveToOption() {
    // Brings the marks up to date before the menu can be seen.
    optionchk();
    OpenOptionMenu(!isOpen);
}

void MenuManager::moveToGameCenter() {
    WindowManager::Instance()->Open(WindowIds::game_center_window);
    OpenOptionMenu(false);
}

void MenuManager::moveToShop() {
    WindowManager::Instance()->Open(WindowIds::shop_window);
    OpenOptionMenu(false);
}

void MenuManager::OpenOptionPopup() {
    WindowManager::Instance()->Open(WindowIds::option_window);
    OpenOptionMenu(false);
}

void MenuManager::EffectSoundSetting() const {
    GameData& game = GameManager::Instance()->m_GameData;
    SoundManager& sound = *SoundManager::Instance();
    const bool isOn = game.gameOption.Effect_Snd = !game.gameOption.Effect_Snd;
    sound.isEffect(isOn);
    // Played after the switch has taken effect, and only when turning on: switching effects off
    // makes no click.
    if (isOn) sound.PlayEffect("button_click");
    ShowMark(kEffects, isOn);
    game.SaveData();
}

void MenuManager::BGSoundSetting() const {
    GameData& game = GameManager::Instance()->m_GameData;
    SoundManager& sound = *SoundManager::Instance();
    const bool isOn = game.gameOption.Bg_Snd = !game.gameOption.Bg_Snd;
    sound.isBGM(isOn);
    // The click belongs to the effects, so it is asked for whichever way the music is switched.
    sound.PlayEffect("button_click");
    if (isOn) {
        sound.PlayBGM("intro_bgm");
    } else {
        sound.StopBGM(false);
    }
    ShowMark(kMusic, isOn);
    game.SaveData();
}

void MenuManager::StartBtn() const {
    const StageItemManager& stages = *StageItemManager::Instance();
    // With the last stage cleared there is no next one to start.
    if (stages.isLastStage()) return;
    GameManager::Instance()->SetGameState(GAMESTATE::ThreeMatch);
    // With 12 stages complete this asks for stage 13. The request waits at least a frame, so the
    // match screen chosen above is already active when the stage begins.
    GameManager::Instance()->GameStart(stages.CompleteStage + 1);
}

void MenuManager::OnExitClick() const {
    WindowManager::Instance()->Open(WindowIds::game_quit_window);
}
