#pragma once

namespace engine {
class Scene;
}

/// Adds the templates of the animal collection and of the window that shows one animal.
void AddAnimalWindows(engine::Scene& scene);
void AddShopWindow(engine::Scene& scene);
