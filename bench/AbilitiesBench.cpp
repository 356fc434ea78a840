#include <algorithm>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "engine/draw/SceneDrawer.h"
#include "match/MatchManager.h"
#include "playtest/BoardText.h"
#include "playtest/Driver.h"

namespace {

/// Processor time, so that other work on the machine does not count.
double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Drags a rainbow onto that piece on a full board of four colours, and times every frame of the turn: the step and
/// the building of its batches. Each turn is played in a newly launched game, whose pools still have to grow.
void RainbowCombination(benchmark::State& state, const char* partner) {
    playtest::Rows rows(9, "? ? ? ? ? ? ? ? ?");
    rows[4] = std::string("? ? ? @ ") + partner + " ? ? ? ?";
    Stage stage = playtest::StageFromRows(rows);
    stage.appearColor = {true, true, true, true, false, false};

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
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK_CAPTURE(RainbowCombination, rainbow, "@")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RainbowCombination, bomb, "R*")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
