/*
 * Adds the game's service clients to the world and, separately, the layer that shows the local ads
 * and screens. AddServiceDisplay registers builders as templates with the scene and gives the
 * display the pointers. The banner and rectangle builders ask AdManager::Instance() for their
 * height, so the AdManager has to exist before either is built.
 */
#include "scenes/services/Services.h"

#include "engine/Scene.h"
#include "scenes/services/ServiceScreens.h"
#include "scenes/services/TestAds.h"
#include "services/AdManager.h"
#include "services/AppLovinAd_Manager.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "services/local/ServiceDisplay.h"

void AddServices(Node& world) {
    Node& ads = world.AddChild("AdManager");
    auto& manager = ads.Add<AdManager>();
    manager.AdManagers = {&ads.Add<AppLovinAd_Manager>()};
    world.AddChild("FirebaseManager").Add<FirebaseManager>();
    world.AddChild("GPGS_Manager").Add<GPGS_Manager>();
}

void AddServiceDisplay(Node& canvas) {
    engine::Scene& scene = canvas.GetScene();
    auto& display = canvas.AddChild("ServiceDisplay").Stretch().Add<ServiceDisplay>();
    // Position is all that tells the four apart here: banner, rectangle, interstitial, video.
    display.ads = {
        scene.AddTemplate("TestBanner", BuildTestBanner),
        scene.AddTemplate("TestRectangle", BuildTestRectangle),
        scene.AddTemplate("TestInterstitial", BuildTestInterstitial),
        scene.AddTemplate("TestVideo", BuildTestVideo),
    };
    display.debugger = scene.AddTemplate("AdDebugger", BuildAdDebugger);
    display.achievements = scene.AddTemplate("AchievementScreen", BuildAchievements);
    display.leaderboards = scene.AddTemplate("LeaderboardScreen", BuildLeaderboards);
}
