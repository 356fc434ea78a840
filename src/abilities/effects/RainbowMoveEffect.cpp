/*
 * Times a flight and the end node's reappearance with delayed calls. For a time of 0.5 the flight
 * runs from 0.1 to 0.6 seconds, the end node is shown at 0.5, and its swelling and trembling start
 * at 0.6.
 */
#include "abilities/effects/RainbowMoveEffect.h"

void RainbowMoveEffect::SetInfo(Node& start, Node& end, float time) {
    m_StartItem = &start;
    m_EndItem = &end;
    m_Time = time;
    m_EndPos = end.Position();
    GetNode().SetPosition(start.Position() + Vec3(0, 0, -0.15f));
    VibrationTime = std::min(VibrationTime, time);

    SetRestoreTime(time + 1.4f);
    CallAfter(0.1f, [this] { DoMove(); });
    CallAfter(time, [this] { RePosition(); });
    CallAfter(time + 0.1f, [this] { OnVibration(); });
}

void RainbowMoveEffect::DoMove() {
    if (m_EndItem) tween::Move(GetNode(), m_EndItem->Position() + Vec3(0, 0, -2), m_Time);
}

void RainbowMoveEffect::RePosition() {
    if (!m_EndItem) return;
    const Vec3 position = m_EndItem->Position();
    // Only x goes back to where it was at the start; the node keeps its present y and depth.
    m_EndItem->SetPosition({m_EndPos.x, position.y, position.z}).SetLocalScale(1).SetActive(true);
}

void RainbowMoveEffect::OnVibration() {
    if (!m_EndItem) return;
    tween::Scale(*m_EndItem, m_EndItem->LocalScale().x * 1.2f, VibrationTime);
    vibration = true;
}

void RainbowMoveEffect::OnUpdate() {
    constexpr float kTwitch = 0.05f;
    if (!vibration || !m_StartItem || !m_EndItem) return;
    on = !on;
    m_EndItem->SetPosition(m_EndItem->Position() + Vec3(on ? kTwitch : -kTwitch, 0, 0));
}
