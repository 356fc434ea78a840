#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace platform {

/// A group of notifications that the player can silence together.
struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
    bool showBadge = false;

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    UtcTime fireTime;
    std::chrono::seconds repeatInterval{};  ///< Zero: it fires once.
    bool showTimestamp = false;
    bool bigText = false;

    bool operator==(const Notification&) const = default;
};

/// The device's service for notifications at set times.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual std::optional<NotificationChannel> FindChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    virtual void Schedule(const Notification& notification) = 0;
    /// Cancels the scheduled notifications and removes the shown ones.
    virtual void CancelAll() = 0;

    /// The notifications that the game should show now, each given once. Cheap enough to ask on every frame.
    virtual std::vector<Notification> TakeDue(UtcTime now) = 0;
};

}  // namespace platform
