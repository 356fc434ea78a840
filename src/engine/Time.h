#pragma once

#include <cstdint>

namespace engine {

/// The game always steps by this much, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kDeltaTime = 1.f / kStepsPerSecond;
inline constexpr int kFixedStepsPerSecond = 50;

/// The number of the step under way (between steps, of the last one); 0 before the first.
std::int64_t FrameCount();

/// Game time in seconds since the application started. Keep differences of it, not the value, in a float.
inline double Now() {
    return static_cast<double>(FrameCount()) / kStepsPerSecond;
}

}  // namespace engine
