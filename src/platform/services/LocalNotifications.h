#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/services/Notifications.h"

namespace platform {

/// Notifications for a desktop, where nothing runs for the game once it has quit. Channels and schedule are kept in a
/// file of the data folder, and a notification that falls due while the game runs is handed to the game to show.
class LocalNotifications final : public Notifications {
public:
    /// The file holds a channel and the two daily notifications in under 1 kB. A larger one is taken as damaged.
    static constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

    /// With an empty folder nothing is kept between runs.
    explicit LocalNotifications(const std::filesystem::path& folder = {});

    std::optional<NotificationChannel> FindChannel(const std::string& id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    /// One that is more than an hour late, or whose channel is gone, passes unseen.
    std::vector<Notification> TakeDue(UtcTime now) override;

    const std::vector<Notification>& Scheduled() const { return m_scheduled; }

private:
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    std::vector<NotificationChannel> m_channels;
    std::vector<Notification> m_scheduled;
};

}  // namespace platform
