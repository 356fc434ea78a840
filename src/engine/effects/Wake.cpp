/*
 * Keeps one place per step and looks up past ones by counting steps back from the last record.
 */
#include "engine/effects/Wake.h"

#include "engine/Time.h"

namespace engine {

void Wake::Record(Vec2 place, float seconds) {
    if (!m_places.empty() && m_lastStep == FrameCount()) m_places.pop_back();
    m_lastStep = FrameCount();
    if (static_cast<float>(m_places.size()) > seconds * kStepsPerSecond + 1) m_places.erase(m_places.begin());
    m_places.push_back(place);
}

void Wake::Begin(Vec2 place) {
    m_places.assign(1, place);
    // Dated one step back, so that a Record in this same step adds to the starting place instead
    // of replacing it.
    m_lastStep = FrameCount() - 1;
}

Vec2 Wake::PlaceBefore(float seconds) const {
    const auto last = static_cast<float>(m_places.size() - 1);
    // Steps without a record count as standing still at the last place: 3 steps back, with the
    // last record 2 steps ago, is 1 back in the list.
    const float stepsBack = seconds * kStepsPerSecond - static_cast<float>(FrameCount() - m_lastStep);
    const float at = std::clamp(last - stepsBack, 0.f, last);
    const auto before = static_cast<std::size_t>(at);
    return Lerp(m_places[before], m_places[std::min(before + 1, m_places.size() - 1)], glm::fract(at));
}

}  // namespace engine
