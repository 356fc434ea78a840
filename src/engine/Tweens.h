#pragma once

#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Tween.h"

namespace engine {

/// One tween or sequence. Everything it shows follows from one number, the time it has been sought to, which makes
/// playing backwards, rewinding and nesting in sequences all the same operation.
struct TweenState {
    struct Entry {
        double at;  ///< Seconds into the sequence.
        std::shared_ptr<TweenState> tween;
    };

    /// Seconds from its beginning to its end, with delay and loops; infinite for an endless one.
    double TotalTime() const;
    /// Shows it as it is that long after its beginning, and reports completion on reaching the end.
    /// It stops short as soon as `root`, the outermost sequence or else the tween itself, is killed.
    void Seek(double time, const TweenState& root);
    void SetOwner(Node* node);

    double duration = 0;  ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Action onUpdate;
    Action onComplete;

    // A tween of a value, which has up to four parts.
    Handle<Node> target;
    std::function<Vec4()> read;  ///< Gives the start value; empty once it has been asked, or when that was given.
    std::function<void(const Vec4&)> write;
    Vec4 from{0};
    Vec4 to{0};
    Vec4 value{0};

    // A sequence.
    std::vector<Entry> entries;
    double lastAppendedAt = 0;

    Node* owner = nullptr;  ///< Null once it is over, and inside a sequence.
    double elapsed = 0;
    int loop = 0;
    bool hasBegun = false;
    bool isPaused = false;
    bool isBackwards = false;
    bool isOver = false;

private:
    void ShowValue(double position);
    void ShowEntries(double position, bool backwards, const TweenState& root);
    void ShowLoop(double position, bool backwards, const TweenState& root);
    void ForgetProgress();
};

/// The running tweens of a scene, advanced in the order they were made.
class Tweens {
public:
    std::shared_ptr<TweenState> Add(Node& owner);
    void Advance();
    void KillAllOf(const Node& owner);

    static void Kill(TweenState& tween);
    /// Keeps the count that lets a node without tweens skip the search for them.
    static void Count(Node& owner, int change);

private:
    std::vector<std::shared_ptr<TweenState>> m_running;
};

}  // namespace engine
