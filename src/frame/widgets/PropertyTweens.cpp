/*
 * Runs a looping tween on one property of a node. SetTween asks the subclass's Begin for a plain
 * tween, with the start value already put on the node, and adds delay, loops and easing. Both play
 * methods build that tween on demand when none is active.
 */
#include "frame/widgets/PropertyTweens.h"

#include "engine/draw/Graphic.h"

void PropertyTween::SetTween() {
    m_tween.Kill();
    m_tween = Begin().SetDelay(m_delay).SetLoops(m_loop, m_loopType).SetEase(m_animationCurve);
    m_hasTween = true;
}

void PropertyTween::PlayForward() {
    if (!m_tween.IsActive()) SetTween();
    m_tween.PlayForward();
}

void PropertyTween::PlayBackwards() {
    if (!m_tween.IsActive()) SetTween();
    m_tween.PlayBackwards();
}

void PropertyTween::Restart(bool plays) {
    ResetToBeginning();
    if (plays) PlayForward();
    SetEnabled(plays);
}

void PropertyTween::OnEnable() {
    // Only resumes; until a tween has been made, starting is left to OnStart or a caller.
    if (m_hasTween) PlayForward();
}

Tween TweenAlpha::Begin() {
    auto* graphic = GetNode().Get<Graphic>();
    if (!graphic) return {};
    graphic->SetAlpha(from);
    return tween::Fade(*graphic, to, m_duration);
}

Tween TweenColor::Begin() {
    auto* graphic = GetNode().Get<Graphic>();
    if (!graphic) return {};
    graphic->SetColor(from);
    return tween::Tint(*graphic, to, m_duration);
}

Tween TweenRotate::Begin() {
    return tween::Rotate(GetNode().SetLocalRotation(m_from), m_to, m_duration);
}

Tween TweenScale::Begin() {
    InitDefult();
    return tween::Scale(GetNode().SetLocalScale(m_from), m_to, m_duration);
}

void TweenScale::InitDefult() {
    // Must run before Begin writes m_from, or that value would be remembered as the node's own
    // scale.
    if (!std::exchange(bInit, true)) m_defult = GetNode().LocalScale();
}

void TweenScale::ResetToBeginning() {
    InitDefult();
    PropertyTween::ResetToBeginning();
    GetNode().SetLocalScale(m_defult);
}
