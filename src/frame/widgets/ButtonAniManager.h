#pragma once

#include "frame/Engine.h"

/// Drives the animator on a button's node through its states: the idle "Button", the special idle "Button_Special",
/// "Button_Display" whenever the button is shown, "Button_press", and the pop, which the animator enters on the
/// parameter `kPop`. The display and pop clips call back at their ends. A node without an animator keeps only the
/// flags.
class ButtonAniManager final : public Component {
public:
    static constexpr const char* kPress = "BUTTON_PRESS";
    static constexpr const char* kPop = "BUTTON_POP";
    static constexpr const char* kDisplay = "BUTTON_DISPLAY";

    bool m_special_ani = false;
    bool default_ani = false;
    bool button_diplay = false;
    /// Cleared when the pop has run, so that a button pops once in its life.
    bool button_pop = false;

    /// Puts the animator into the state that the flags ask for.
    void Init();
    bool special_ani() const { return m_special_ani; }
    /// Leaving the special idle plays the press first.
    void special_ani(bool value);

    void SetPressAni();
    void SetPressAniEnd();
    /// For an event at the end of the display clip.
    void ButtonDisplayEnd();
    /// For an event at the end of the pop clip.
    void EndButtonPop();

    void OnCreate() override;
    void OnEnable() override { Init(); }

private:
    Animator* m_animator = nullptr;  ///< The node's own; null when it has none.
};

/// Lets the clips of its node's animator switch the parameter `kScaling`, which chooses between scaling and idling.
class ScaleAni final : public Component {
public:
    static constexpr const char* kScaling = "SCALE_CHK";

    void ScaleAnichk() { SetScaling(true); }
    void Scaleidlechk() { SetScaling(false); }

private:
    void SetScaling(bool scaling);
};
