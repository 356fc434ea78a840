#pragma once

#include <functional>
#include <string>

namespace platform {

/// The service through which a server can reach this device.
class PushMessaging {
public:
    struct Listener {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const std::string& sender)> onMessage;
    };

    virtual ~PushMessaging() = default;

    /// Replaces the listener; an empty one stops the notices.
    virtual void Listen(Listener listener) = 0;
};

}  // namespace platform
