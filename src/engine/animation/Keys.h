#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

/// A value at a moment, and the ease of the way that leads to it.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;
};

/// Keys in order of time: `{{0, 1}, {0.2f, 1.5f, Ease::OutBack}}`.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// A scale that can be written as one number or as `{x, y}`.
struct Scaling : Vec2 {
    Scaling(float both = 1) : Vec2(both) {}  // NOLINT(google-explicit-constructor): that is its purpose
    Scaling(float x, float y) : Vec2(x, y) {}
    explicit Scaling(Vec2 scale) : Vec2(scale) {}
};

/// The value at that time; there must be a key. The first holds before it and the last after it. Flags and pointers
/// change at their keys, everything else moves between them.
template <class T>
T Sample(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    if constexpr (std::is_same_v<T, bool> || std::is_pointer_v<T>) {
        return last.value;
    } else {
        if (next == keys.end()) return last.value;
        const float t = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
        if constexpr (std::is_same_v<T, Color>) {
            return Lerp(last.value, next->value, t);
        } else {
            return T(last.value + (next->value - last.value) * t);  // not clamped, so that an ease can overshoot
        }
    }
}

/// The time of the latest key in any of the lists; 0 when there is none.
template <class... T>
float LastKeyTime(const Keys<T>&... lists) {
    return std::max({0.f, (lists.empty() ? 0.f : lists.back().time)...});
}

}  // namespace engine
