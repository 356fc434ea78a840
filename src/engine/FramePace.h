#pragma once

#include <chrono>

#include "engine/Time.h"

namespace engine {

/// When the window's loop steps the game and when it draws. The game steps sixty times a second of the wall clock. A
/// frame a little late catches up by a few steps; one later than that (a scene load, its first drawing, a wait for the
/// network) catches up on nothing, so that the steps after it come a frame apart and what each does is shown.
class FramePace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
    static constexpr int kMostStepsInAFrame = 4;
    static constexpr auto kMostCaughtUp = kStep * kMostStepsInAFrame;

    explicit FramePace(Clock::time_point now) : m_due(now) {}

    void BeginFrame(Clock::time_point now) {
        if (m_due < now - kMostCaughtUp) m_due = now;
        m_frameStart = now;
        m_steps = 0;
    }

    /// Whether the game is to step once more before this frame is drawn.
    bool IsStepDue(Clock::time_point now) const {
        return m_steps < kMostStepsInAFrame && m_due <= now && now - m_frameStart <= kMostCaughtUp;
    }

    void Stepped() {
        ++m_steps;
        m_due += kStep;
    }

    /// When the next frame is to begin.
    Clock::time_point NextFrame() const { return m_due; }

private:
    Clock::time_point m_due;
    Clock::time_point m_frameStart;
    int m_steps = 0;
};

}  // namespace engine
