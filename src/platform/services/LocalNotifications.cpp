/*
 * Keeps notification channels and a schedule in memory and mirrors them to one JSON file. The
 * constructor loads that file if it is given a folder, and each public method that changes a list
 * writes the whole file anew through Save. TakeDue is polled with the current time: it hands over
 * what is due, moves repeating entries on and drops spent ones.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

/// After a laptop's night of sleep, yesterday's news is not worth showing.
constexpr std::chrono::hours kMaxLateness{1};

}  // namespace

// Reading needs all five keys: a missing one throws a Json::exception, which makes Load give up on
// the file. The conversions stand outside the unnamed namespace because the library finds them
// through the namespace of their type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance, showBadge)

static void to_json(Json& json, const Notification& notification) {
    json = {{"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"fireTime", std::chrono::floor<std::chrono::seconds>(notification.fireTime).time_since_epoch().count()},
            {"repeatInterval", notification.repeatInterval.count()},
            {"showTimestamp", notification.showTimestamp},
            {"bigText", notification.bigText}};
}

// Seconds are read as 32 bits, which last until 2106 and keep the sums made with a damaged value from overflowing.
static void from_json(const Json& json, Notification& notification) {
    // The parser stores a whole number without a minus sign as unsigned. Anything else, such as
    // -5, 1.5 or a text, gives 0 seconds here, while a missing key still throws.
    const auto seconds = [&](const char* key) {
        return std::chrono::seconds(json.at(key).is_number_unsigned() ? json.at(key).get<std::uint32_t>() : 0);
    };
    notification = {.channel = json.at("channel"),
                    .title = json.at("title"),
                    .text = json.at("text"),
                    .fireTime = UtcTime(seconds("fireTime")),
                    .repeatInterval = seconds("repeatInterval"),
                    .showTimestamp = json.at("showTimestamp"),
                    .bigText = json.at("bigText")};
}

LocalNotifications::LocalNotifications(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    m_file = folder / "notifications.json";
    Load();
}

std::optional<NotificationChannel> LocalNotifications::FindChannel(const std::string& id) const {
    const auto found = std::ranges::find(m_channels, id, &NotificationChannel::id);
    if (found == m_channels.end()) return std::nullopt;
    return *found;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Dropping the old entry first keeps one channel per id; the new one goes to the end.
    std::erase_if(m_channels, [&](const NotificationChannel& other) { return other.id == channel.id; });
    m_channels.push_back(channel);
    Save();
}

void LocalNotifications::DeleteChannel(const std::string& id) {
    if (std::erase_if(m_channels, [&](const NotificationChannel& channel) { return channel.id == id; }) > 0) Save();
}

void LocalNotifications::Schedule(const Notification& notification) {
    m_scheduled.push_back(notification);
    Save();
}

void LocalNotifications::CancelAll() {
    if (m_scheduled.empty()) return;
    m_scheduled.clear();
    Save();
}

std::vector<Notification> LocalNotifications::TakeDue(UtcTime now) {
    const auto isDue = [now](const Notification& notification) { return notification.fireTime <= now; };
    // Leaving here keeps the file from being written on calls that find nothing due.
    if (std::ranges::none_of(m_scheduled, isDue)) return {};

    std::vector<Notification> due;
    for (Notification& notification : m_scheduled) {
        if (!isDue(notification)) continue;
        const std::chrono::seconds interval = notification.repeatInterval;
        const bool repeats = interval.count() > 0;
        // Skips all missed occurrences in one step. With an interval of 86400 s and a fire time
        // 200000 s ago, the division gives 2, so the fire time becomes 27200 s ago. That is over
        // the hour, so it is not shown, and the step below sets it 59200 s ahead.
        if (repeats) notification.fireTime += (now - notification.fireTime) / interval * interval;
        if (now - notification.fireTime <= kMaxLateness && FindChannel(notification.channel)) {
            due.push_back(notification);
        }
        if (repeats) notification.fireTime += interval;
    }
    // Repeating entries now lie after the current time, so this removes just those that fire once,
    // shown or not.
    std::erase_if(m_scheduled, isDue);
    Save();
    return due;
}

void LocalNotifications::Load() {
    // Nothing is lost to a damaged file: the game schedules its notifications anew at every start.
    try {
        const std::optional<std::string> text = ReadFileUpTo(m_file, kMaxFileSize);
        if (!text) return;
        const Json json = Json::parse(*text);
        m_channels = json.at("channels").get<std::vector<NotificationChannel>>();
        m_scheduled = json.at("scheduled").get<std::vector<Notification>>();
    } catch (const Json::exception&) {
        LogWarning(m_file.string() + " is damaged and will be replaced");
    } catch (const std::runtime_error& error) {
        LogWarning(std::string(error.what()) + "; it will be replaced");
    }
}

void LocalNotifications::Save() const {
    if (m_file.empty()) return;
    const Json json = {{"channels", m_channels}, {"scheduled", m_scheduled}};
    try {
        // Invalid UTF-8 is written as a replacement character; the default handler would throw a
        // Json exception, which the catch below does not take.
        WriteFileWhole(m_file, json.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error& error) {
        LogWarning(error.what());
    }
}

}  // namespace platform
