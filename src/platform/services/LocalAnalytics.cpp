/*
 * Turns events, ad revenue and the arrival of a device token into lines of JSON with the same
 * three fields: service, event and parameters. Every line leaves through Append, which also makes
 * the folder and moves a full file aside.
 */
#include "platform/services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Attribution::CallbackParameters& parameters) {
    // Starts as an object so that an empty list gives {} and not null. Of two parameters with one
    // name the later value stays.
    Json object = Json::object();
    for (const auto& [name, value] : parameters) object[name] = value;
    return object;
}

std::string Line(const char* service, const std::string& event, Json parameters) {
    const Json line = {{"service", service}, {"event", event}, {"parameters", std::move(parameters)}};
    // Without indentation, and with line breaks in strings escaped, an event stays on one line.
    // Invalid UTF-8 is replaced, where the default handler would throw into the game.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path folder, std::map<std::string, std::string> eventNames)
    : m_folder(std::move(folder)), m_eventNames(std::move(eventNames)) {}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json object = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    Append(Line("analytics", name, std::move(object)));
}

void LocalAnalytics::TrackEvent(const std::string& token, const CallbackParameters& parameters) {
    const auto known = m_eventNames.find(token);
    if (token.empty() || known == m_eventNames.end()) return;
    Append(Line("attribution", known->second, ToJson(parameters)));
}

void LocalAnalytics::TrackAdRevenue(const AdRevenue& revenue) {
    Append(Line("attribution", "revenue",
                {{"source", revenue.source},
                 {"amount", revenue.amount},
                 {"currency", revenue.currency},
                 {"network", revenue.network},
                 {"callback", ToJson(revenue.parameters)}}));
}

void LocalAnalytics::SetDeviceToken(const std::string& /*pushToken*/) {
    // Only the fact that a token came is recorded, not the token.
    Append(Line("attribution", "device_token", Json::object()));
}

// An event that cannot be written is lost, as it would be on a bad connection: the game must not suffer for it.
void LocalAnalytics::Append(const std::string& line) const {
    if (m_folder.empty()) return;
    const std::filesystem::path file = m_folder / kFileName;
    std::error_code error;
    // A link is left alone, and not moved aside either: it is none of the game's.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file, as at the first event, also gives an error here. Making the folder sets or
    // clears it anew, so the line is still written if that succeeds.
    if (error) {
        std::filesystem::create_directories(m_folder, error);
    } else if (size + line.size() > kMaxFileBytes) {
        // The limit is 262144 bytes: with 262000 in the file, a line of 200 moves it aside and
        // starts a new one.
        std::filesystem::rename(file, m_folder / kPreviousFileName, error);
    }
    if (!error) AppendToFile(file, line);
}

}  // namespace platform
