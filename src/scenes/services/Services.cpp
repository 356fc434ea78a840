#include "scenes/services/Services.h"

#include "services/AdManager.h"
#include "services/AppLovinAd_Manager.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"

void AddServices(Node& world) {
    Node& ads = world.AddChild("AdManager");
    auto& manager = ads.Add<AdManager>();
    manager.AdManagers = {&ads.Add<AppLovinAd_Manager>()};
    world.AddChild("FirebaseManager").Add<FirebaseManager>();
    world.AddChild("GPGS_Manager").Add<GPGS_Manager>();
}
