/*
 * Pairs scene names with their builders; the functions are handed over, not called here.
 */
#include "scenes/Scenes.h"

#include "engine/Application.h"
#include "frame/SceneNames.h"

void RegisterScenes(engine::Application& application) {
    application.RegisterScene(kSplashScene, BuildSplashScene);
    application.RegisterScene(kMainScene, BuildMainScene);
    application.RegisterScene(kEditorScene, BuildEditorScene);
}
