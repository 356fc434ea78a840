#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

/// A test inside an application that has the game's resources, an empty store in memory and an empty scene.
/// The screen is 640 x 1136, so a canvas unit is a pixel.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        app.RegisterScene("Empty", [](engine::Scene&) {});
        app.LoadScene("Empty");
    }

    static engine::Node& World() { return engine::CurrentScene().World(); }
    static engine::Node& Canvas() { return engine::CurrentScene().Canvas(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) app.Step();
    }

    /// Posts a pointer event at a point of the canvas and runs the step that takes it.
    void Point(platform::Event::Type type, engine::Vec2 at,
               platform::MouseButton button = platform::MouseButton::Left) {
        const engine::Vec2 pixel = engine::CurrentScene().UiCamera().WorldToScreen(Canvas().LocalToWorld() * at);
        app.Post({.type = type, .x = pixel.x, .y = pixel.y, .button = button});
        app.Step();
    }
    void Tap(engine::Vec2 at) {
        Point(platform::Event::Type::PointerDown, at);
        Point(platform::Event::Type::PointerUp, at);
    }

    const std::filesystem::path resources = platform::ExecutableFolder() / "resources";
    platform::Settings settings = platform::Settings::Load(resources / "settings.json");
    platform::Preferences preferences;
    platform::ManualClock clock;
    /// What the time server would say. No test asks a real one by accident.
    std::optional<platform::UtcTime> networkTime;
    engine::Application app{{.settings = settings,
                             .preferences = preferences,
                             .clock = clock,
                             .resourceFolder = resources,
                             .screenSize = {640, 1136},
                             .networkTime = [this] { return networkTime; }}};
};
