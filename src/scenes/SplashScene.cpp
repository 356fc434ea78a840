#include "engine/Scene.h"
#include "frame/Splash.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScreen.h"

// No text here: the first frame should not wait for the fonts.
void BuildSplashScene(engine::Scene& scene) {
    Node& logo = AddTitleArt(scene.Canvas()).SetActive(false);
    scene.World().Add<Splash>().googlelogo = &logo;
}
