#pragma once

#include "frame/Engine.h"

/// The base of whatever gives its own node back to the pool.
class BaseRestore : public Component {
public:
    /// Does nothing when the pool has gone.
    void Restore();
    /// Has the node go back after that many seconds, in place of every timed call that was pending.
    void SetRestoreTime(float time);
};

/// Gives its node back a fixed time after it has been taken.
class EffectRestore final : public BaseRestore {
public:
    float RestoreTime = 1;

    void OnEnable() override { SetRestoreTime(RestoreTime); }
};

/// Plays the clip of the animator on or below its node when that is taken, and gives it back when the clip has ended.
class AnimatorRestore final : public BaseRestore {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    Animator* m_Animator = nullptr;
};
