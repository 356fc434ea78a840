#pragma once

#include "engine/Application.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalPushMessaging.h"

/// What stands behind the outside services on the desktop. The game knows them only by their interfaces; their own
/// screens, and tests that want one to fail, come here.
struct LocalServices {
    static LocalServices& Get() { return engine::App().Service<LocalServices>(); }

    explicit LocalServices(const engine::Application& app);

    platform::LocalAdMediation ads;
    platform::LocalAnalytics analytics;
    platform::LocalPushMessaging push;
    platform::LocalGameServices games;
};
