#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
};

/// How far along a change is when the part `t` (0..1) of its time has passed. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

/// A smooth function through keys with tangents, constant before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}) {}
    /// At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}

    float Evaluate(float time) const;

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
