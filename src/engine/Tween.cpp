/*
 * Builds tweens and changes them through their handles. `Property` registers a state with the
 * scene's `Tweens` and gives it a pair of closures that read and write the node; the functions of
 * `tween` differ mainly in these closures. From then on the state is driven by `TweenState::Seek`,
 * and a handle only sets fields that the next seek picks up, except for `Rewind`, which seeks at
 * once, and `Kill`. The setters return the handle, so calls can be chained.
 */
#include "engine/Tween.h"

#include <cassert>

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/draw/Graphic.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) m_state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (IsActive()) m_state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) m_state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!IsActive()) return *this;
    // Any negative count means for ever, and 0 is raised to 1.
    m_state->loops = count < 0 ? kForever : std::max(count, 1);
    m_state->loopType = type;
    return *this;
}

Tween Tween::SetOwner(Node& owner) const {
    // A tween inside a sequence has no owner and must not get one, or it would no longer be driven
    // by the sequence alone.
    if (IsActive() && m_state->owner) m_state->SetOwner(&owner);
    return *this;
}

Tween Tween::OnUpdate(Action call) const {
    if (IsActive()) m_state->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(Action call) const {
    if (IsActive()) m_state->onComplete = std::move(call);
    return *this;
}

Tween Tween::Append(const Tween& next) const {
    if (!IsActive()) return *this;
    // Appending 1 s and then 2 s places them at 0 and 1 and makes the duration 3. A `Join` of 0.5
    // s then also lands at 1, and the duration stays 3.
    m_state->lastAppendedAt = m_state->duration;
    return Join(next);
}

Tween Tween::Join(const Tween& other) const {
    return IsActive() ? Insert(static_cast<float>(m_state->lastAppendedAt), other) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& other) const {
    if (!IsActive() || !other.IsActive()) return *this;
    assert(!m_state->write && other.m_state->loops != kForever);
    // Without an owner it drops out of the running list at the next `Advance`, so that only the
    // sequence moves it.
    other.m_state->SetOwner(nullptr);
    auto& entries = m_state->entries;
    // Entries stay sorted by time. The upper bound puts a new one behind those of the same time,
    // so they run in the order they were added.
    const auto place = std::ranges::upper_bound(entries, double{atSeconds}, {}, &TweenState::Entry::at);
    entries.insert(place, {atSeconds, other.m_state});
    m_state->duration = std::max(m_state->duration, atSeconds + other.m_state->TotalTime());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // A `Join` after this starts together with the interval, not after it.
    m_state->lastAppendedAt = m_state->duration;
    m_state->duration += seconds;
    return *this;
}

Tween Tween::AppendCallback(Action call) const {
    // The callback is the `OnComplete` of a tween that writes nothing. Its state is never handed
    // to `Tweens`; the sequence keeps and drives it.
    return Append(Tween(std::make_shared<TweenState>()).OnComplete(std::move(call)));
}

Tween Tween::InsertCallback(float atSeconds, Action call) const {
    return Insert(atSeconds, Tween(std::make_shared<TweenState>()).OnComplete(std::move(call)));
}

bool Tween::IsActive() const {
    return m_state && !m_state->isOver;
}

void Tween::Kill() const {
    if (IsActive()) Tweens::Kill(*m_state);
}

void Tween::Pause() const {
    if (IsActive()) m_state->isPaused = true;
}

void Tween::PlayForward() const {
    if (IsActive()) m_state->isPaused = m_state->isBackwards = false;
}

void Tween::PlayBackwards() const {
    if (!IsActive()) return;
    m_state->isPaused = false;
    m_state->isBackwards = true;
}

void Tween::Rewind() const {
    if (!IsActive()) return;
    m_state->isPaused = true;
    // Before it has begun there is no start value to show. The line below still has work then: it
    // takes back the part of the delay that has passed.
    if (m_state->hasBegun) m_state->Seek(0, *m_state);
    m_state->elapsed = 0;
}

void Tween::Retarget(float end) const {
    if (!IsActive()) return;
    // A value on its way from 0 to 10 that has reached 4 goes from 4 to the new end, over the full
    // duration and after the delay again. One that has not begun keeps its start.
    if (m_state->hasBegun) m_state->from = m_state->value;
    m_state->to = Vec4(end, 0, 0, 0);
    m_state->elapsed = 0;
    m_state->hasBegun = false;
}

namespace tween {
namespace {

// Values of every type travel as four floats, so that one kind of state serves them all; unused
// parts are 0.
Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(const Vec4& parts) {
    if constexpr (std::is_same_v<T, float>) {
        return parts.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {parts.x, parts.y, parts.z, parts.w};
    } else {
        return T(parts);
    }
}

/// A tween of whatever `read` and `write` reach on the node.
template <class T, class Read, class Write>
Tween Property(Node& node, T to, float seconds, Read read, Write write) {
    auto state = node.GetScene().GetTweens().Add(node);
    state->duration = seconds;
    state->to = Pack(to);
    // Called when the tween begins, not here, so changes made to the node during the delay count.
    state->read = [read] { return Pack(read()); };
    // Mutable, since the writers of `MoveBy` and `Jump` remember something from one call to the
    // next.
    state->write = [write = std::move(write)](const Vec4& parts) mutable { write(Unpack<T>(parts)); };
    return Tween(std::move(state));
}

}  // namespace

Tween Sequence(Node& owner) {
    return Tween(owner.GetScene().GetTweens().Add(owner));
}

Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Property(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween Value(Node& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Property(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
    return Property(
        node, worldPosition, seconds, [&node] { return node.Position(); }, [&node](Vec3 at) { node.SetPosition(at); });
}

Tween MoveBy(Node& node, Vec3 worldOffset, float seconds) {
    const auto add = [&node, done = Vec3(0)](Vec3 offset) mutable {
        // Only the difference from the offset already applied is added: after 3, an offset of 5
        // adds 2. Played backwards, the difference is negative and takes the move back.
        node.SetPosition(node.Position() + offset - std::exchange(done, offset));
    };
    return Property(
        node, worldOffset, seconds, [] { return Vec3(0); }, add);
}

Tween Jump(Node& node, Vec3 worldPosition, float height, int hops, float seconds) {
    const auto place = [=, &node, start = std::optional<Vec3>()](float t) mutable {
        if (!start) start = node.Position();
        // Each hop is a parabola that is 0 at both ends and `height` in the middle. With 2 hops, t
        // = 0.25 gives hop = 0.5 and the full height; t = 0.5 and t = 1 touch the line.
        const float hop = glm::fract(t * static_cast<float>(hops));
        node.SetPosition(glm::mix(*start, worldPosition, t) + Vec3(0, 4 * height * hop * (1 - hop), 0));
    };
    return Value(node, 0, 1, seconds, place).SetEase(Ease::Linear);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
    return Property(
        node, position, seconds, [&node] { return node.LocalPosition(); },
        [&node](Vec3 at) { node.SetLocalPosition(at); });
}

Tween LocalMoveX(Node& node, float x, float seconds) {
    return Property(
        node, x, seconds, [&node] { return node.LocalPosition().x; },
        [&node](float at) { node.SetLocalPosition(at, node.LocalPosition().y); });
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return Property(
        node, y, seconds, [&node] { return node.LocalPosition().y; },
        [&node](float at) { node.SetLocalPosition(node.LocalPosition().x, at); });
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return Property(
        node, scale, seconds, [&node] { return node.LocalScale(); }, [&node](Vec2 now) { node.SetLocalScale(now); });
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec2(scale), seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return Property(
        node, degrees, seconds, [&node] { return node.LocalRotation(); },
        [&node](float now) { node.SetLocalRotation(now); });
}

Tween Fade(Node& node, float opacity, float seconds) {
    return Property(
        node, opacity, seconds, [&node] { return node.Opacity(); }, [&node](float now) { node.SetOpacity(now); });
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(
        graphic.GetNode(), alpha, seconds, [&graphic] { return graphic.GetColor().a; },
        [&graphic](float now) { graphic.SetAlpha(now); });
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Property(
        graphic.GetNode(), color, seconds, [&graphic] { return graphic.GetColor(); },
        [&graphic](Color now) { graphic.SetColor(now); });
}

}  // namespace tween
}  // namespace engine
