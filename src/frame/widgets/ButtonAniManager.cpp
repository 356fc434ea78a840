/*
 * Turns a button's flags into animator parameters and clips. `Init` runs on each enable and after
 * a change of the idle or the end of a pop, ending a press left over and then choosing the clip.
 */
#include "frame/widgets/ButtonAniManager.h"

#include "engine/animation/Animator.h"
#include "frame/GameManager.h"

void ButtonAniManager::OnCreate() {
    m_animator = GetNode().Get<Animator>();
}

void ButtonAniManager::Init() {
    if (!m_animator) return;
    if (m_animator->GetBool(kPress)) SetPressAniEnd();
    if (default_ani) {
        m_animator->Play("Button");
    } else if (m_special_ani) {
        m_animator->Play("Button_Special");
    }
    // Comes after the idle so that the display clip replaces it.
    if (button_diplay) m_animator->Play("Button_Display");
    if (GameManager::Instance() && button_pop) m_animator->SetBool(kPop, true);
}

void ButtonAniManager::special_ani(bool value) {
    if (m_special_ani && !value) SetPressAni();
    m_special_ani = value;
    Init();
}

void ButtonAniManager::SetPressAni() {
    if (!m_animator) return;
    m_animator->SetBool(kPress, true);
    m_animator->Play("Button_press");
}

void ButtonAniManager::SetPressAniEnd() {
    if (m_animator) m_animator->SetBool(kPress, false);
}

void ButtonAniManager::ButtonDisplayEnd() {
    if (m_animator) m_animator->SetBool(kDisplay, false);
}

void ButtonAniManager::EndButtonPop() {
    if (m_animator) m_animator->SetBool(kPop, false);
    // Cleared before `Init`, which would otherwise start the pop again.
    button_pop = false;
    default_ani = !m_special_ani;
    Init();
}

void ScaleAni::SetScaling(bool scaling) {
    if (auto* animator = GetNode().Get<Animator>()) animator->SetBool(kScaling, scaling);
}
