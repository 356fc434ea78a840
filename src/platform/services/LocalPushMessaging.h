#pragma once

#include <filesystem>

#include "platform/services/PushMessaging.h"

namespace platform {

/// Push messaging without a server. An installation is issued a random token the first time it listens, and the only
/// messages are those handed to `Deliver`.
class LocalPushMessaging final : public PushMessaging {
public:
    /// With an empty folder there is no installation to register, and no token is issued.
    explicit LocalPushMessaging(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void Listen(Listener listener) override;
    void Deliver(const std::string& sender) const;

private:
    std::filesystem::path m_folder;
    Listener m_listener;
};

}  // namespace platform
