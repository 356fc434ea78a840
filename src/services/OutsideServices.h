#pragma once

#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/services/PushMessaging.h"

/// The running application's outside services, started on first use.
namespace outside {

platform::AdMediation& Ads();
platform::Analytics& Analytics();
platform::Attribution& Attribution();
platform::PushMessaging& Push();
platform::GameServices& Games();

/// Pixels to the inch, by which the ad service's sizes become the screen's.
float ScreenDpi();

}  // namespace outside
