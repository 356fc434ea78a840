#pragma once

#include "engine/Time.h"

/// Frame time that keeps running while the game is paused. Pausing stops the match and not the engine's clock, so this
/// is the engine's time.
struct RealTime {
    /// Seconds since the application started.
    static double time() { return engine::Now(); }
    /// The length of the last frame in seconds.
    static float deltaTime() { return engine::kDeltaTime; }
};
