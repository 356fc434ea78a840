/*
 * Drives an application in real time on one thread. Each round posts the waiting window events,
 * runs the steps that have come due, then draws and presents one frame and sleeps until the next.
 * Events go through `post`, which also keeps track of being minimised.
 */
#include "engine/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/FramePace.h"
#include "platform/Window.h"

namespace engine {

void RunInWindow(Application& application, platform::Window& window) {
    using Clock = FramePace::Clock;

    bool isMinimised = false;
    const auto post = [&](const platform::Event& event) {
        if (event.type == platform::Event::Type::Background) isMinimised = true;
        if (event.type == platform::Event::Type::Foreground) isMinimised = false;
        application.Post(event);
    };

    FramePace pace(Clock::now());
    while (!application.HasQuit()) {
        if (isMinimised) {
            // The wait ends after a second even without an event, so that the loop looks at
            // `HasQuit` again.
            if (const auto event = window.WaitEvent(std::chrono::seconds(1))) post(*event);
            continue;
        }
        while (const auto event = window.PollEvent()) post(*event);
        pace.BeginFrame(Clock::now());
        // The clock is read anew before each step, so time spent stepping counts too.
        while (pace.IsStepDue(Clock::now()) && !isMinimised) {
            application.Step();
            pace.Stepped();
        }
        application.Draw(window.GetRenderer());
        window.GetRenderer().Present();
        std::this_thread::sleep_until(pace.NextFrame());
    }
}

}  // namespace engine
