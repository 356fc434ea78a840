#pragma once

#include <map>

#include "engine/Input.h"
#include "frame/Engine.h"

/// Gives a button its feel: it grows under the pointer, gives way a little when pressed, and can be greyed out.
class ButtonControl final : public Component, public engine::PointerHandler {
public:
    /// The node's own button unless set.
    Button* m_button = nullptr;
    Vec2 m_hover{1.1f};
    Vec2 m_pressed{1.05f};
    float m_duration = 0.2f;
    Color m_disableImageColor = Color::Hex(0x757575);
    Color m_disableTextColor = engine::kWhite;
    Color m_disableTextEffectColor = Color::Hex(0x757575);

    void Init();
    /// False greys the button and what is shown on it, leaving hidden children as they are; true gives what the first
    /// call found, and whatever has been greyed since, back the colour that it had then.
    void BtnDisableSet(bool b);

    void OnEnable() override { Init(); }
    void OnDisable() override;
    void OnPointerEnter(const engine::PointerEvent&) override { ScaleTo(m_hover); }
    void OnPointerExit(const engine::PointerEvent&) override { ScaleTo(m_scale); }
    void OnPointerDown(const engine::PointerEvent&) override { ScaleTo(m_pressed); }
    void OnPointerUp(const engine::PointerEvent&) override { ScaleTo(m_scale); }

private:
    void ScaleTo(Vec2 scale);

    Node* m_target = nullptr;
    Vec2 m_scale{1};  ///< At rest.
    Tween m_scaling;
    bool m_isAtRest = true;
    bool m_isInit = false;
    bool m_defInit = false;
    std::map<const Image*, Color> m_defImageColors;
    std::map<const Text*, Color> m_defTextColors;
    std::map<const Text*, Color> m_defTextEffectColors;
};
