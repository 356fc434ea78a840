/*
 * Turns a time into a value, by a named easing formula from GLM or along a curve through keys, and
 * holds the end values outside the range.
 */
#include "engine/Ease.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Evaluate(Ease ease, float t) {
    // Answering the ends here keeps rounding in a formula from leaving a finished change just
    // short of 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InCirc: return glm::circularEaseIn(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::InBounce: return glm::bounceEaseIn(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    // The first key later than `time`, so a time equal to a key's counts as past it. Of several
    // keys at one time the last applies, and the span below is never zero.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == m_keys.end()) return last.value;

    // Cubic Hermite interpolation.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    // The first term eases between the values, the second bends the path to the tangents, which
    // are slopes and so are scaled by the span. For the default curve at 0.25 they give 0.15625 +
    // 0.09375 = 0.25.
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           span * t * rest * (last.outTangent * rest - next->inTangent * t);
}

}  // namespace engine
