/*
 * Sends an effect's node back to the pool, at once or after a timed call; the animator variant
 * finds its animator once and times each use by its clip.
 */
#include "abilities/effects/BaseRestore.h"

#include "engine/animation/Animator.h"
#include "frame/ObjectPool.h"

void BaseRestore::Restore() {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Restore(GetNode());
}

void BaseRestore::SetRestoreTime(float time) {
    CancelTimedCalls();
    CallAfter(time, [this] { Restore(); });
}

void AnimatorRestore::OnCreate() {
    m_Animator = GetNode().GetInChildren<Animator>();
}

void AnimatorRestore::OnEnable() {
    m_Animator->Play(m_Animator->StateName());
    SetRestoreTime(m_Animator->StateLength());
}
