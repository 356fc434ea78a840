/*
 * Measures one engine step and one building of draw batches on a crowded scene. Each benchmark
 * makes its own `BusyScene` before the timed loop, so setting up is not measured. The drawer works
 * on the current scene, so the `BusyScene` has to live through the loop even where nothing else
 * names it.
 */
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/draw/SpriteRenderer.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace {

using namespace engine;

Routine Idle(float seconds) {
    for (;;) co_await Seconds(seconds);
}

/// An application showing 2,000 nodes, each with a sprite, with 200 running tweens and 100 waiting routines.
struct BusyScene {
    BusyScene() {
        app.RegisterScene("Busy", [](Scene&) {});
        app.LoadScene("Busy");
        Random random;
        for (int i = 0; i < 200; ++i) {
            Node& group = CurrentScene().World().AddChild("group");
            group.SetLocalPosition({random.Range(-2.f, 2.f), random.Range(-4.f, 4.f), random.Fraction()});
            auto& renderer = group.Add<SpriteRenderer>(GetSprite("white"));
            // Nine parts and the group's own sprite make ten, so 200 groups give 2,000 nodes.
            for (int j = 1; j < 10; ++j) group.AddChild("part").Add<SpriteRenderer>(GetSprite("white"));
            tween::Scale(group, 2, 1).SetLoops(kForever, LoopType::Yoyo);
            if (i % 2 == 0) renderer.StartRoutine(Idle(random.Range(1.f, 5.f)));
        }
    }

    // `app` is built from these three, so they stand before it: members are constructed in order
    // of declaration and destroyed in reverse.
    platform::Settings settings;
    platform::Preferences preferences;
    platform::ManualClock clock;
    Application app{{settings, preferences, clock, platform::ExecutableFolder() / "resources"}};
};

void StepBusyScene(benchmark::State& state) {
    BusyScene scene;
    for ([[maybe_unused]] auto run : state) scene.app.Step();
}
BENCHMARK(StepBusyScene)->Unit(benchmark::kMicrosecond);

void BatchBusyScene(benchmark::State& state) {
    const BusyScene scene;
    SceneDrawer drawer;
    for ([[maybe_unused]] auto run : state) drawer.Build(CurrentScene());
    // Read once after the loop, so it describes the last build.
    state.counters["batches"] = static_cast<double>(drawer.Result().Batches().size());
}
BENCHMARK(BatchBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
