#include "frame/widgets/ButtonControl.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ButtonControl::Init() {
    if (std::exchange(m_isInit, true)) return;
    if (!m_button) m_button = GetNode().Get<Button>();
    if (!m_button) return;
    m_target = &m_button->GetNode();
    m_scale = m_target->LocalScale();
}

void ButtonControl::ScaleTo(Vec2 scale) {
    // A button that its own tap has made non-interactable still shrinks back.
    const bool isGoingToRest = scale == m_scale;
    if (!m_target || !(m_button->IsInteractable() || (isGoingToRest && !m_isAtRest))) return;
    m_isAtRest = isGoingToRest;
    m_scaling = tween::Scale(*m_target, scale, m_duration).SetEase(Ease::InOutSine);
}

void ButtonControl::OnDisable() {
    // A hidden button never hears of the pointer leaving it.
    if (std::exchange(m_isAtRest, true)) return;
    m_scaling.Kill();
    m_target->SetLocalScale(m_scale);
}

void ButtonControl::BtnDisableSet(bool b) {
    Init();
    const bool isFirst = !std::exchange(m_defInit, true);
    const auto choose = [&](auto& remembered, const auto* graphic, Color current, Color disabled) {
        if (isFirst) remembered.emplace(graphic, current);
        if (!b) return disabled;
        const auto found = remembered.find(graphic);
        return found == remembered.end() ? current : found->second;
    };
    const auto recolor = [&](Node& node) {
        if (auto* image = node.Get<Image>()) {
            image->SetColor(choose(m_defImageColors, image, image->GetColor(), m_disableImageColor));
        }
        if (auto* text = node.Get<Text>()) {
            text->SetColor(choose(m_defTextColors, text, text->GetColor(), m_disableTextColor));
            text->SetOutlineColor(choose(m_defTextEffectColors, text, text->OutlineColor(), m_disableTextEffectColor));
        }
    };
    if (m_target && !m_target->IsWithin(GetNode())) recolor(*m_target);
    GetNode().ForEachNode(recolor);
}
