#include "engine/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/Window.h"

namespace engine {

void RunInWindow(Application& application, platform::Window& window) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
    // A late frame catches up by this many steps; the rest of the time is let slip.
    constexpr int kMostStepsInAFrame = 4;

    bool isMinimised = false;
    const auto post = [&](const platform::Event& event) {
        if (event.type == platform::Event::Type::Background) isMinimised = true;
        if (event.type == platform::Event::Type::Foreground) isMinimised = false;
        application.Post(event);
    };

    Clock::time_point due = Clock::now();
    while (!application.HasQuit()) {
        if (isMinimised) {
            if (const auto event = window.WaitEvent(std::chrono::seconds(1))) post(*event);
            due = Clock::now();
            continue;
        }
        while (const auto event = window.PollEvent()) post(*event);
        for (int steps = 0; steps < kMostStepsInAFrame && due <= Clock::now() && !isMinimised; ++steps) {
            application.Step();
            due += kStep;
        }
        application.Draw(window.GetRenderer());
        window.GetRenderer().Present();
        due = std::max(due, Clock::now() - kStep * kMostStepsInAFrame);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
