#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// Where something that moves has been of late: one place for each step, in the world.
class Wake {
public:
    /// Notes the place for the step under way and forgets what is older than `seconds`.
    void Record(Vec2 place, float seconds);
    /// Forgets everything and starts out from that place.
    void Begin(Vec2 place);
    void Clear() { m_places.clear(); }
    bool IsEmpty() const { return m_places.empty(); }

    /// Where it was that long ago, or at the nearest time that is known. The wake must not be empty.
    Vec2 PlaceBefore(float seconds) const;

private:
    std::vector<Vec2> m_places;  ///< Oldest first.
    std::int64_t m_lastStep = 0;
};

}  // namespace engine
