#include <utility>

#include <gtest/gtest.h>

#include "engine/FramePace.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePace::Clock;

/// A window's loop on a clock of its own, where stepping and drawing take as long as the test says.
class Loop {
public:
    /// Gives the number of steps that the frame ran.
    int Frame(Clock::duration eachStep = 0s, Clock::duration drawing = 0s) {
        m_now = std::max(m_now, m_pace.NextFrame()) + std::exchange(m_late, 0s);
        m_pace.BeginFrame(m_now);
        int steps = 0;
        for (; m_pace.IsStepDue(m_now); ++steps) {
            m_now += eachStep;
            m_pace.Stepped();
        }
        m_now += drawing;
        return steps;
    }

    /// The next frame begins that much later than it is due.
    void Late(Clock::duration time) { m_late = time; }

private:
    Clock::time_point m_now;
    Clock::duration m_late{};
    FramePace m_pace{m_now};
};

TEST(FramePace, StepsOnceAFrameAndCatchesUpOnALittleLatenessOnly) {
    const struct {
        const char* name;
        Clock::duration late;
        int steps;
    } cases[] = {{"on time", 0s, 1}, {"two steps late", 2 * FramePace::kStep, 3}, {"a second late", 1s, 1}};
    for (const auto& test : cases) {
        Loop loop;
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(loop.Frame(), 1) << test.name;
        loop.Late(test.late);
        EXPECT_EQ(loop.Frame(), test.steps) << test.name;
        EXPECT_EQ(loop.Frame(), 1) << test.name;
    }
}

TEST(FramePace, WhatASlowStepOrDrawingDidIsShownBeforeTheNextStep) {
    Loop loop;
    loop.Late(3 * FramePace::kStep);
    EXPECT_EQ(loop.Frame(3s), 1) << "the frame ends after a step that waited for the network";
    EXPECT_EQ(loop.Frame(0s, 500ms), 1);
    EXPECT_EQ(loop.Frame(), 1) << "nothing is caught up on after the first drawing of a scene";
}

}  // namespace
}  // namespace engine
