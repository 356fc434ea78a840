#pragma once

namespace engine {
class Application;
class Scene;
}  // namespace engine

/// Makes the game's scenes known to the application, under the names of `frame/SceneNames.h`.
void RegisterScenes(engine::Application& application);

void BuildSplashScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildEditorScene(engine::Scene& scene);
