#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "platform/services/Analytics.h"

namespace platform {

/// Analytics and attribution that send nothing: each event becomes a line of JSON in a file of the data folder. When
/// the file is full it takes the place of the previous one, so the two together stay under twice the limit.
class LocalAnalytics final : public Analytics, public Attribution {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::string_view kPreviousFileName = "events.old.jsonl";
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

    /// With an empty folder nothing is written. Tokens are secrets, so an attribution event is recorded under the name
    /// that `eventNames` gives for its token.
    LocalAnalytics(std::filesystem::path folder, std::map<std::string, std::string> eventNames);

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    /// An event whose token is not known is dropped.
    void TrackEvent(const std::string& token, const CallbackParameters& parameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SetDeviceToken(const std::string& pushToken) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path m_folder;
    std::map<std::string, std::string> m_eventNames;
};

}  // namespace platform
