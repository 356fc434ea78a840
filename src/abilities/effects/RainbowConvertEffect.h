#pragma once

#include "abilities/effects/BaseRestore.h"

namespace engine {
class LineRenderer;
}

/// A bolt of lightning between two nodes. Its middle jumps about and its picture flickers until its time is up.
class RainbowConvertEffect final : public BaseRestore {
public:
    /// To be joined with `|`.
    enum EffectOptions {
        None = 0,
        Play_WorldModule = 1,  ///< Shows the impact at the far end.
        Follow_Object = 2,     ///< The ends move with their nodes.
    };

    engine::LineRenderer* LineRenderer = nullptr;  ///< On a node of its own, like the impact.
    ParticleSystem* WorldModule = nullptr;
    int LineRow = 1;  ///< The frames on the line's sprite.
    int LineCol = 1;
    int StartFrame = -1;  ///< Frames follow one another from this one; at random when negative.
    /// When not 0 the bend sweeps from side to side by this part of its range a redraw; otherwise it is random.
    float Vibration = 0;
    float Duration = 0.05f;  ///< Seconds between two redraws.

    /// `range` is the largest bend. `onComplete` runs in the first step after `time` has run out, even if a node has
    /// gone by then, and the bolt vanishes with it. It may be empty, which leaves the last bolt drawn until the copy
    /// goes back to its pool.
    void SetInfo(Node& start, Node& end, float time, float range, int options, Action onComplete);

    void OnUpdate() override;

private:
    void Play();
    void GenerateLine();
    float NextBend();
    void ShowNextFrame();

    Handle<Node> Start;
    Handle<Node> End;
    Vec3 StartPosition{0};  ///< Where each end was last seen.
    Vec3 EndPosition{0};
    Action CompleteAction;
    int PlayOptions = None;
    float RunTime = 0;
    float timer = 0;  ///< Seconds to the next redraw.
    int Frame = 0;
    float LineRange = 0.5f;
    float LineRangePos = 0;  ///< The bend.
    float LineRangeLen = 0;  ///< The step of its sweep.
};
