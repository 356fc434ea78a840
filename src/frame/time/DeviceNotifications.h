#pragma once

#include "platform/services/Notifications.h"

/// The running application's notification service, started on first use.
platform::Notifications& DeviceNotifications();
