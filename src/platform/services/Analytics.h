#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The service that counts what players do.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, std::string> value;
    };

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

/// The service that credits installs and revenue to campaigns. It knows events by the tokens it has issued for them.
class Attribution {
public:
    using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

    struct AdRevenue {
        std::string source;
        double amount = 0;
        std::string currency;
        std::string network;
        CallbackParameters parameters;
    };

    virtual ~Attribution() = default;

    virtual void TrackEvent(const std::string& token, const CallbackParameters& parameters = {}) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetDeviceToken(const std::string& pushToken) = 0;
};

}  // namespace platform
