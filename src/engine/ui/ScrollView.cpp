/*
 * Moves the content by drag, and by a velocity once the drag is over. Dragging shifts the offset
 * at once while OnUpdate measures the speed; after release OnUpdate spends that speed and draws
 * any overshoot back. The wheel only changes the velocity, while ScrollTo clears it and keeps
 * within the ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Each is the part kept or made up in one step.
constexpr float kGlide = 0.965f;
constexpr float kGlidePastEnd = 0.5f;
constexpr float kSpringBack = 0.2f;
constexpr float kVelocitySmoothing = 0.35f;

/// The part of a drag that the content follows past an end.
constexpr float kResistance = 0.35f;
/// Canvas units a second.
constexpr float kRestingSpeed = 4;
constexpr float kSpeedPerNotch = 330;

}  // namespace

ScrollView::ScrollView(Node& content) : m_content(content) {
    content.SetPivot(anchor::kTop).Stretch(anchor::kTopLeft, anchor::kTopRight, {0, content.Size().y});
}

void ScrollView::OnCreate() {
    GetNode().SetClipping(true).Add<HitArea>();
}

void ScrollView::OnDisable() {
    m_isDragging = false;
    ScrollTo(Offset());
}

float ScrollView::MaxOffset() const {
    return std::max(m_content.Size().y - GetNode().Size().y, 0.f);
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.f, MaxOffset());
}

void ScrollView::ScrollTo(float offset) {
    m_velocity = 0;
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::OnUpdate() {
    if (m_isDragging) {
        // Taking the distance resets it, so a step without movement counts as zero and a pointer
        // held still before release lets the speed die away.
        m_velocity = Lerp(m_velocity, std::exchange(m_draggedThisStep, 0.f) / kDeltaTime, kVelocitySmoothing);
        return;
    }
    const float overshoot = Overshoot();
    // Ends the motion for good: ScrollTo removes the last fraction of overshoot, which the spring
    // alone would only keep shrinking.
    if (std::abs(m_velocity) < kRestingSpeed && std::abs(overshoot) < 0.5f) {
        ScrollTo(Offset());
        return;
    }
    m_velocity *= overshoot == 0 ? kGlide : kGlidePastEnd;
    // At rest with an overshoot of 10, the next steps leave 8, then 6.4.
    SetOffset(Offset() + m_velocity * kDeltaTime - overshoot * kSpringBack);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_isDragging = true;
    m_velocity = 0;
    m_draggedThisStep = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Brings the pointer's movement from the camera's projected space into the node's own units,
    // so the content keeps up with the pointer at any scale.
    const Affine toLocal = (GetNode().GetScene().UiCamera().Projection() * GetNode().LocalToWorld()).Inverse();
    const float distance = toLocal.Direction(event.delta).y * (Overshoot() == 0 ? 1 : kResistance);
    m_draggedThisStep += distance;
    SetOffset(Offset() + distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    const float push = -notches * kSpeedPerNotch;
    // Notches in the direction of travel add up; one against it replaces the speed, so the content
    // turns round at once.
    m_velocity = push * m_velocity > 0 ? m_velocity + push : push;
}

}  // namespace engine
