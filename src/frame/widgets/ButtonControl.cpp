#include "frame/widgets/ButtonControl.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

/// Visits the node and everything below it, parents first, telling whether each is shown on the button: neither hidden
/// itself nor below a hidden child. The node itself counts as shown, so that a button greyed before it is shown comes
/// up grey.
void ForEachOnButton(Node& node, bool isShown, const std::function<void(Node&, bool)>& visit) {
    visit(node, isShown);
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        ForEachOnButton(child, isShown && child.IsActive(), visit);
    }
}

}  // namespace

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
    // A graphic's own colour is remembered by the first call, or else when it is first greyed, and never again. Hidden
    // children are not greyed, so that one shown later has its own colours, but one greyed and hidden since gets its
    // colour back all the same.
    const bool isFirst = !std::exchange(m_defInit, true);
    const auto choose = [&](auto& remembered, const auto* graphic, Color current, Color disabled, bool isShown) {
        if (isShown && (isFirst || !b)) remembered.try_emplace(graphic, current);
        if (!b) return isShown ? disabled : current;
        const auto found = remembered.find(graphic);
        return found == remembered.end() ? current : found->second;
    };
    const auto recolor = [&](Node& node, bool isShown) {
        if (auto* image = node.Get<Image>()) {
            image->SetColor(choose(m_defImageColors, image, image->GetColor(), m_disableImageColor, isShown));
        }
        if (auto* text = node.Get<Text>()) {
            text->SetColor(choose(m_defTextColors, text, text->GetColor(), m_disableTextColor, isShown));
            text->SetOutlineColor(
                choose(m_defTextEffectColors, text, text->OutlineColor(), m_disableTextEffectColor, isShown));
        }
    };
    if (m_target && !m_target->IsWithin(GetNode())) recolor(*m_target, true);
    ForEachOnButton(GetNode(), true, recolor);
}
