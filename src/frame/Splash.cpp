/*
 * Switches the logo on and leaves a routine to load the main scene 0.9 seconds later.
 */
#include "frame/Splash.h"

#include "engine/Application.h"
#include "frame/SceneNames.h"

void Splash::OnStart() {
    googlelogo->SetActive(true);
    StartRoutine(LoadMainScene());
}

Routine Splash::LoadMainScene() {
    co_await Seconds(0.9f);
    engine::App().LoadScene(kMainScene);
}
