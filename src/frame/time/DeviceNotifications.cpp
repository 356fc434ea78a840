/*
 * Keeps the local notifications in an application service built on the host's data folder, and
 * hands them out through the general interface.
 */
#include "frame/time/DeviceNotifications.h"

#include "engine/Application.h"
#include "platform/services/LocalNotifications.h"

namespace {

struct NotificationService {
    explicit NotificationService(const engine::Application& app) : notifications(app.GetHost().dataFolder) {}

    platform::LocalNotifications notifications;
};

}  // namespace

platform::Notifications& DeviceNotifications() {
    return engine::App().Service<NotificationService>().notifications;
}
