/*
 * Turns left clicks into the button's action, and keeps the toggles of a group exclusive. A toggle
 * overrides Click to change its state before the action runs.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnCreate() {
    if (!GetNode().Get<HitArea>()) GetNode().Add<HitArea>();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (m_isInteractable && event.button == MouseButton::Left) Click();
}

void Button::Click() {
    // A copy, since the action may give the button another.
    if (const Action action = onClick) action();
}

void Toggle::OnCreate() {
    Button::OnCreate();
    if (m_mark) m_mark->SetActive(m_isOn);
}

void Toggle::SetOn(bool on) {
    // Setting the state first ends the recursion: a toggle switched off by its group does not walk
    // the group again.
    if (std::exchange(m_isOn, on) == on) return;
    if (m_mark) m_mark->SetActive(on);
    if (on && m_group) {
        m_group->ForEachNode([this](Node& node) {
            auto* other = node.Get<Toggle>();
            if (other && other != this && other->m_group == m_group) other->SetOn(false);
        });
    }
    if (onChanged) onChanged(on);
}

void Toggle::Click() {
    // With a group the argument is true even when already on, so such a tap changes nothing but
    // still runs the action.
    SetOn(!m_isOn || m_group);
    Button::Click();
}

}  // namespace engine
