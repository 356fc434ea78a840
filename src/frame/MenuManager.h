#pragma once

#include <vector>

#include "frame/Engine.h"

/// The world map's menu: a button that folds out a column of options, the play button and the exit button.
class MenuManager final : public Component {
public:
    // Indices of the two lists of marks.
    static constexpr int kMusic = 0;
    static constexpr int kEffects = 1;

    Node* m_Option = nullptr;               ///< Holds the options.
    std::vector<Node*> m_OptionObjs;        ///< The options, from the nearest to the farthest.
    std::vector<Node*> m_OptionCoverObjs;   ///< Shown while a sound is off.
    std::vector<Node*> m_OptionCoverObjs2;  ///< Shown while it is on.
    Node* m_OptionImage = nullptr;          ///< Turns as the menu folds; optional.

    /// Shows the marks as the sound switches stand.
    void optionchk() const;
    void OpenOptionMenu(bool bOpen);
    /// Folds the menu out or in.
    void moveToOption();
    void moveToGameCenter();
    void moveToShop();
    void OpenOptionPopup();
    void EffectSoundSetting() const;
    void BGSoundSetting() const;
    /// Starts the first uncleared stage, if there is one.
    void StartBtn() const;
    void OnExitClick() const;

    void OnCreate() override { optionchk(); }
    void OnEnable() override { OpenOptionMenu(false); }

private:
    void ShowMark(int sound, bool isOn) const;

    Tween m_folding;
    bool isOpen = false;
};
