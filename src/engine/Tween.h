#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

class Graphic;
class Node;
struct TweenState;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
inline constexpr int kForever = -1;

/// A change of a value over time, or a sequence of such changes; made by the functions of `engine::tween`.
///
/// This is only a handle: the tween runs whether or not one is kept, and an empty or stale one ignores every call.
/// A tween begins to run at the next tween phase and reads its start value when its delay is over. It ends when it
/// completes, is killed, or its owner is destroyed or goes back to its pool. The owner is the node it changes unless
/// `SetOwner` or a sequence says otherwise; then it runs to its end and passes over a target that has gone.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}

    /// `OutQuad` unless set. Sequences are not eased.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `kForever`. A yoyo's way back counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetOwner(Node& owner) const;
    /// Called after each change it makes.
    Tween OnUpdate(Action call) const;
    /// Called when it has played to its end, by when it is no longer active. Not called when it is killed.
    Tween OnComplete(Action call) const;

    // Sequences only. The sequence takes over the tween it is given, which must be new and must not loop for ever.

    /// After everything so far.
    Tween Append(const Tween& next) const;
    /// Together with what was appended last.
    Tween Join(const Tween& other) const;
    Tween Insert(float atSeconds, const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action call) const;
    Tween InsertCallback(float atSeconds, Action call) const;

    /// Neither completed nor killed; a paused tween is active.
    bool IsActive() const;
    void Kill() const;
    void Pause() const;
    void PlayForward() const;
    /// Runs back towards its beginning and pauses there.
    void PlayBackwards() const;
    /// Goes back to its beginning, before the delay, and pauses.
    void Rewind() const;
    /// Makes a `tween::Value` start again, from the value it has reached, towards another end.
    void Retarget(float end) const;

private:
    std::shared_ptr<TweenState> m_state;
};

namespace tween {

/// An empty sequence. Fill it before the next tween phase.
Tween Sequence(Node& owner);
/// Hands `apply` a number that goes from `from` to `to`.
Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// The same for a colour.
Tween Value(Node& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

Tween Move(Node& node, Vec3 worldPosition, float seconds);
/// Adds to the world position bit by bit, so that it adds up with other moves made at the same time.
Tween MoveBy(Node& node, Vec3 worldOffset, float seconds);
/// Moves in a straight line, with that many hops of that height (world units) added. Linear unless set.
Tween Jump(Node& node, Vec3 worldPosition, float height, int hops, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
/// Turns the local rotation to that very number of degrees, through full circles if that is how far it is.
Tween Rotate(Node& node, float degrees, float seconds);
/// Changes the opacity of the node and everything below it.
Tween Fade(Node& node, float opacity, float seconds);
/// Changes the alpha of the graphic's colour.
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

}  // namespace tween
}  // namespace engine
