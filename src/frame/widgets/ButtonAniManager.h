#pragma once

#include "frame/Engine.h"

/// Drives the animator on a button's node through its states: idle, special idle, display, press and pop.
/// The display and pop clips call back at their ends.
class ButtonAniManager final : public Component {
public:
    bool m_special_ani = false;
    bool default_ani = false;
    bool button_diplay = false;
    bool button_pop = false;

    /// Puts the animator into the state that the flags ask for.
    void Init();
    bool special_ani() const { return m_special_ani; }
    void special_ani(bool value);

    void SetPressAni();
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

    void OnCreate() override;
    void OnEnable() override { Init(); }

private:
    Animator* m_animator = nullptr;
};

/// Lets the clips of its node's animator switch the parameter that chooses between scaling and idling.
class ScaleAni final : public Component {
public:
    void ScaleAnichk() { SetScaling(true); }
    void Scaleidlechk() { SetScaling(false); }

private:
    void SetScaling(bool scaling);
};
