#include "engine/Scene.h"
#include "frame/Splash.h"
#include "scenes/Look.h"
#include "scenes/Scenes.h"

// No text here: the first frame should not wait for the fonts.
void BuildSplashScene(engine::Scene& scene) {
    look::Backdrop(scene.Canvas(), "title_backdrop");
    Node& logo = look::Picture(scene.Canvas(), "Logo", "logo", {0, 170}, {560, 410}).GetNode().SetActive(false);
    scene.World().Add<Splash>().googlelogo = &logo;
}
