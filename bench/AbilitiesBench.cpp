#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "engine/draw/SceneDrawer.h"
#include "match/MatchManager.h"
#include "platform/Window.h"
#include "playtest/BoardText.h"
#include "playtest/Driver.h"

namespace {

/// Processor time, so that other work on the machine does not count.
double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// A full board of four colours with a rainbow at (3, 4) and that piece at (4, 4).
Stage RainbowStage(const char* partner) {
    playtest::Rows rows(9, "? ? ? ? ? ? ? ? ?");
    rows[4] = std::string("? ? ? @ ") + partner + " ? ? ? ?";
    Stage stage = playtest::StageFromRows(rows);
    stage.appearColor = {true, true, true, true, false, false};
    return stage;
}

void ReportFrames(benchmark::State& state, std::vector<double> frames) {
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
}

/// Drags a rainbow onto that piece, and times every frame of the turn: the step and the building of its batches. Each
/// turn is played in a newly launched game, whose pools still have to grow.
void RainbowCombination(benchmark::State& state, const char* partner) {
    const Stage stage = RainbowStage(partner);
    std::vector<double> frames;
    std::size_t drawCalls = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        playtest::Driver game({.seed = ++seed, .firstScene = kMainScene});
        game.StartStage(stage);
        engine::SceneDrawer drawer;
        drawer.Build(engine::CurrentScene());
        game.Swap(3, 4, 4, 4);
        while (!playtest::Driver::IsBoardWaiting()) {
            const double start = Milliseconds();
            game.Frames(1);
            drawer.Build(engine::CurrentScene());
            frames.push_back(Milliseconds() - start);
            drawCalls = std::max(drawCalls, drawer.Result().Batches().size());
        }
    }
    ReportFrames(state, std::move(frames));
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK_CAPTURE(RainbowCombination, rainbow, "@")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RainbowCombination, bomb, "R*")->Iterations(20)->Unit(benchmark::kMillisecond);

/// The same turn drawn at 540 x 960 through the GL renderer that draws off screen, and timed on the wall clock from
/// the step to the end of the drawing, which the driver may do on threads of its own. The board is drawn once before
/// the swap, as the player sees it; what the turn brings on screen for the first time is loaded within it.
/// `frames_over_16.7ms` are those that would miss a display's sixtieth of a second.
void RainbowCombinationDrawn(benchmark::State& state, const char* partner) {
    const Stage stage = RainbowStage(partner);
    std::unique_ptr<platform::Renderer> renderer;
    try {
        renderer = platform::CreateOffscreenRenderer();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    // A frame is over when the driver has finished it, not when it has been handed over.
    using Finish = void (*)();
    const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) return state.SkipWithError("the graphics library has no glFinish");

    std::vector<double> frames;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        playtest::Driver game({.seed = ++seed, .firstScene = kMainScene});
        game.StartStage(stage);
        game.App().Draw(*renderer);
        renderer->Present();
        finish();
        game.Swap(3, 4, 4, 4);
        while (!playtest::Driver::IsBoardWaiting()) {
            const auto start = std::chrono::steady_clock::now();
            game.Frames(1);
            game.App().Draw(*renderer);
            renderer->Present();
            finish();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const auto late = std::ranges::count_if(frames, [](double milliseconds) { return milliseconds > 1000.0 / 60; });
    state.counters["frames_over_16.7ms"] = static_cast<double>(late);
    state.counters["frames"] = static_cast<double>(frames.size());
    ReportFrames(state, std::move(frames));
}
BENCHMARK_CAPTURE(RainbowCombinationDrawn, rainbow, "@")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
