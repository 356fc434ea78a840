/*
 * Plays tweens by moving each to a point on its own time line. `Advance` seeks every running tween
 * by one step; `Seek` finds the loop and the position in it, and then either writes a value or
 * seeks the entries of a sequence in turn. The outermost tween is passed down as `root`, so that a
 * callback that kills it stops the rest. Killing only marks a state and drops its owner; the list
 * is swept at the next `Advance`.
 */
#include "engine/Tweens.h"

#include <limits>
#include <ranges>

#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {
namespace {

/// Seconds. Durations are floats and steps are sixtieths: 0.1 s must be over after six steps, not seven.
constexpr double kSlack = 1e-5;

}  // namespace

double TweenState::TotalTime() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::SetOwner(Node* node) {
    if (owner) Tweens::Count(*owner, -1);
    owner = node;
    if (owner) Tweens::Count(*owner, +1);
}

void TweenState::Seek(double time, const TweenState& root) {
    const double total = TotalTime();
    const bool hasEnded = time + kSlack >= total;
    time = hasEnded ? total : std::max(time, 0.0);
    // Keeps an entry that has ended from completing again at each later step of its sequence.
    if (hasBegun && time == elapsed) return;
    const bool backwards = time < elapsed;
    elapsed = time;
    if (!hasBegun && time + kSlack < delay) return;
    hasBegun = true;

    const double played = std::max(time - delay, 0.0);
    // With a duration of 1, 2 s played gives loop 1 at position 1, not loop 2 at position 0.
    const int lastLoop = loops == kForever ? std::numeric_limits<int>::max() : loops - 1;
    // The instant between two loops shows the end of the earlier one.
    const int wanted = duration > 0 ? std::min(static_cast<int>((played - kSlack) / duration), lastLoop) : 0;
    // A sequence finishes each loop it leaves, so that no entry and no callback is skipped.
    while (!entries.empty() && loop != wanted && !root.isOver) {
        ShowLoop(backwards ? 0 : duration, backwards, root);
        loop += backwards ? -1 : 1;
        if (loopType == LoopType::Yoyo) continue;
        // Winds the entries back to their start values, so that the next loop begins from there. A
        // yoyo goes on from where it is.
        ShowEntries(0, true, root);
        ForgetProgress();
    }
    loop = wanted;
    ShowLoop(hasEnded ? duration : played - duration * loop, backwards, root);
    if (onUpdate && !root.isOver) onUpdate();

    if (!hasEnded || root.isOver) return;
    // Only the root is over for good; an entry may play again in the next loop.
    if (this == &root) Tweens::Kill(*this);
    if (onComplete) onComplete();
}

void TweenState::ShowLoop(double position, bool backwards, const TweenState& root) {
    const bool isWayBack = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (isWayBack) position = duration - position;
    if (write) {
        ShowValue(position);
    } else {
        // Playing backwards through a yoyo's way back runs the entries forwards.
        ShowEntries(position, backwards != isWayBack, root);
    }
}

void TweenState::ShowValue(double position) {
    if (!target) return;
    // Read once and then dropped, so later loops start from the same value.
    if (read) from = std::exchange(read, nullptr)();
    const float t = duration > 0 ? static_cast<float>(position / duration) : 1.f;
    float progress = curve ? curve->Evaluate(t) : Evaluate(ease, t);
    // From 0 to 10, halfway through loop 2 without easing, progress is 2.5 and the value 25.
    if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    value = progress == 1 ? to : from + (to - from) * progress;
    write(value);
}

void TweenState::ShowEntries(double position, bool backwards, const TweenState& root) {
    const auto show = [&](const Entry& entry) {
        const bool isDue = backwards ? entry.tween->hasBegun : position + kSlack >= entry.at;
        if (isDue && !entry.tween->isOver && !root.isOver) entry.tween->Seek(position - entry.at, root);
    };
    // The last is undone first, so that of several entries changing one property the earliest
    // start value remains.
    if (backwards) {
        std::ranges::for_each(entries | std::views::reverse, show);
    } else {
        std::ranges::for_each(entries, show);
    }
}

void TweenState::ForgetProgress() {
    for (const Entry& entry : entries) {
        entry.tween->hasBegun = false;
        entry.tween->elapsed = 0;
        entry.tween->loop = 0;
        entry.tween->ForgetProgress();
    }
}

std::shared_ptr<TweenState> Tweens::Add(Node& owner) {
    auto tween = std::make_shared<TweenState>();
    tween->target = &owner;
    if (tween->target) {
        tween->SetOwner(&owner);
        m_running.push_back(tween);
    } else {
        tween->isOver = true;
    }
    return tween;
}

void Tweens::Advance() {
    // These were killed, completed or taken over by a sequence.
    std::erase_if(m_running, [](const auto& tween) { return !tween->owner; });
    // Tweens that a callback makes are added behind these and begin in the next step.
    for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {
        TweenState& tween = *m_running[i];
        if (!tween.owner || tween.isPaused) continue;
        tween.Seek(tween.elapsed + (tween.isBackwards ? -1.0 : 1.0) / kStepsPerSecond, tween);
        // Running back ends in a pause, not in completion, so it can be played again.
        if (tween.isBackwards && tween.elapsed == 0) tween.isPaused = true;
    }
}

void Tweens::KillAllOf(const Node& owner) {
    for (std::size_t i = 0; i < m_running.size() && owner.m_tweenCount > 0; ++i) {
        if (m_running[i]->owner == &owner) Kill(*m_running[i]);
    }
}

void Tweens::Kill(TweenState& tween) {
    tween.isOver = true;
    tween.SetOwner(nullptr);
}

void Tweens::Count(Node& owner, int change) {
    owner.m_tweenCount += change;
}

}  // namespace engine
