/*
 * Swings a node between two angles through two routines that start each other; m_IsPlay keeps a
 * second chain from starting.
 */
#include "screens/map/Rocking.h"

void Rocking::OnCreate() {
    m_StartPos = GetNode().LocalPosition();
    if (!Terget) Terget = &GetNode();
}

void Rocking::OnEnable() {
    if (IsLoop) Actor();
}

void Rocking::OnDisable() {
    if (m_StartPos != Vec3(0)) GetNode().SetLocalPosition(m_StartPos);
    m_IsPlay = false;
}

void Rocking::Actor() {
    if (!GetNode().IsActiveInHierarchy() || std::exchange(m_IsPlay, true)) return;
    StartRoutine(RotateRight());
}

Routine Rocking::RotateRight() {
    co_await Seconds(DelayTime);
    // Lets the swing to the left finish: with 0.1 and 1 second, the next one starts 1.1 seconds
    // after it began.
    co_await Seconds(RepeatTime);
    tween::Rotate(*Terget, static_cast<float>(RotateZ_Min), RepeatTime);
    StartRoutine(RotateLeft());
}

Routine Rocking::RotateLeft() {
    co_await Seconds(RepeatTime);
    tween::Rotate(*Terget, static_cast<float>(RotateZ_Max), RepeatTime);
    if (IsLoop) {
        StartRoutine(RotateRight());
    } else {
        m_IsPlay = false;
    }
}
