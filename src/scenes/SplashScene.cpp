#include "engine/Scene.h"
#include "frame/Splash.h"
#include "scenes/Scenes.h"

void BuildSplashScene(engine::Scene& scene) {
    Node& logo = scene.Canvas().AddChild("Logo").SetActive(false);
    scene.World().Add<Splash>().googlelogo = &logo;
}
