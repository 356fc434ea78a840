#pragma once

namespace engine {
class Scene;
}

/// Adds the template of the window that a cleared stage ends in.
void AddResultWindow(engine::Scene& scene);
/// Adds the templates of the continue offer and the game-over window.
void AddFailWindows(engine::Scene& scene);
