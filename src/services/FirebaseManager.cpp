/*
 * Sends game events to analytics, some of them also to attribution under tokens from the settings,
 * and counts the days on which the player returns without a gap. OnCreate fills the token strings
 * and OnStart loads the saved day record, so both must have run before events that depend on them
 * are sent. The retention senders first bring the day counter up to date, then test the day and a
 * per-day flag, and save the flag before sending. The stage events all pass through LogForStage,
 * which adds the stage number.
 */
#include "services/FirebaseManager.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "frame/Numbers.h"
#include "frame/save/GameData.h"
#include "frame/time/TimeManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/OutsideServices.h"

namespace {

using Hub = FirebaseManager;

constexpr std::string_view kRecordKey = "LogDataSave";
constexpr std::string_view kLogScreenKey = "LogScreen";

// Pairs a setting name, without its "attribution." prefix, with the static string that OnCreate
// fills from it.
constexpr std::pair<const char*, std::string*> kTokenSettings[] = {
    {"first_open", &Hub::log_first_open},           {"retention_d2", &Hub::log_retention_d2},
    {"retention_d3", &Hub::log_retention_d3},       {"retention_d7", &Hub::log_retention_d7},
    {"ad_interstitial", &Hub::log_ad_interstitial}, {"ad_rewardedvideo", &Hub::log_ad_rewardedvideo},
    {"ad_revenue", &Hub::log_ad_revenue},
};

/// The stages whose clear is an event of its own.
constexpr std::pair<int, std::string*> kMilestones[] = {
    {10, &Hub::log_stage_clear_10},   {15, &Hub::log_stage_clear_15},   {20, &Hub::log_stage_clear_20},
    {50, &Hub::log_stage_clear_50},   {100, &Hub::log_stage_clear_100}, {200, &Hub::log_stage_clear_200},
    {300, &Hub::log_stage_clear_300}, {400, &Hub::log_stage_clear_400}, {500, &Hub::log_stage_clear_500},
};

void Track(const std::string& token) {
    // An event whose token is empty in the settings is not sent to attribution.
    if (!token.empty()) outside::Attribution().TrackEvent(token);
}

int Rate(int count, int plays) {
    // A whole percentage, rounded down: 3 clears in 7 plays give 300 / 7 = 42. The product is
    // taken in 64 bits because a count above some 21 million times 100 would overflow an int.
    return plays == 0 ? 0 : static_cast<int>(std::int64_t{count} * 100 / plays);
}

bool IsReportedDay(int day) {
    // The count starts at 0 on the first day, so 3 stands for the fourth day in a row.
    return day == 3 || day == 7 || day == 14;
}

/// "24-03-09".
std::string ShortDate(const DateTime& time) {
    const std::chrono::year_month_day date = time.Calendar();
    return fmt::format("{:02}-{:02}-{:02}", static_cast<int>(date.year()) % 100, static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

}  // namespace

FirebaseManager::LogDataSave FirebaseManager::LogDataSave::Load(DateTime now) {
    if (const auto saved = GameData::LoadFromPlayerPrefs<LogDataSave>(kRecordKey)) return *saved;
    LogDataSave record;
    record.Init(now);
    record.Save();
    return record;
}

void FirebaseManager::LogDataSave::Init(DateTime now) {
    // Dated one day back so that the very first launch already counts as a new day, and
    // Log_Daily_First_Open sends its event at once.
    if (!m_dailyFirstOpen.IsSet()) m_dailyFirstOpen = now - std::chrono::days(1);
    if (!m_retentionTime.IsSet()) m_retentionTime = now;
    m_retentionCounter = 0;
    m_retentionLog.fill(false);
}

void FirebaseManager::LogDataSave::HoldTo(DateTime now) {
    const bool isMoved = HoldCountedDay(m_dailyFirstOpen, now);
    // The first result is kept in a variable and the second call stands on the left of the ||, so
    // both dates are held to the clock even when the first has already moved.
    if (HoldCountedDay(m_retentionTime, now) || isMoved) Save();
}

void FirebaseManager::LogDataSave::Save() const {
    GameData::SaveToPlayerPrefs(kRecordKey, *this);
}

void FirebaseManager::LogDataSave::MapFields(json::Mapper& map) {
    // These names are the keys in the saved record; renaming one would cut existing players off
    // from the value stored under it.
    map("m_dailyFirstOpen", m_dailyFirstOpen);
    map("m_retentionTime", m_retentionTime);
    map("m_retentionCounter", m_retentionCounter);
    map("m_retentionLog", m_retentionLog);
}

void FirebaseManager::OnCreate() {
    isLogScreen = SecurityPlayerPrefs::GetInt(kLogScreenKey);
    const platform::Settings& settings = engine::App().Settings();
    // Writes through the pointers into the static strings, which other classes such as AdManager
    // read directly.
    for (const auto& [name, token] : kTokenSettings) *token = settings.Text(fmt::format("attribution.{}", name));
    for (const auto& [stage, token] : kMilestones) {
        *token = settings.Text(fmt::format("attribution.stage_clear_{}", stage));
    }
}

void FirebaseManager::OnStart() {
    m_logDataSave = LogDataSave::Load(TimeManager::Instance()->Now());
    const auto onToken = [](const std::string& token) {
        // Only the arrival is logged; the token itself is left out.
        platform::Log("Received Registration Token: ");
        outside::Attribution().SetDeviceToken(token);
    };
    const auto onMessage = [](const std::string& sender) { platform::Log("Received a new message from: " + sender); };
    outside::Push().Listen({onToken, onMessage});
}

void FirebaseManager::OnApplicationQuit() {
    // Written only if the value read at start was 0, so a session that began with 0 keeps it in
    // memory to the end, and the next start reads 1.
    if (isLogScreen == 0) SecurityPlayerPrefs::SetInt(kLogScreenKey, 1);
}

void FirebaseManager::LogEvent(const std::string& eventCategory) {
    outside::Analytics().LogEvent(eventCategory, {});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel, std::int64_t value) {
    outside::Analytics().LogEvent(eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel,
                               const std::string& value) {
    outside::Analytics().LogEvent(eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel1, std::int64_t value1,
                               const std::string& eventLabel2, std::int64_t value2) {
    outside::Analytics().LogEvent(eventCategory, {{eventLabel1, value1}, {eventLabel2, value2}});
}

void FirebaseManager::LogForStage(const std::string& event, int stage, const std::string& label, int value) {
    LogEvent(event, "Stage", stage, label, value);
}

void FirebaseManager::LogEvent_Clear(int stage, int clearcnt, int playcnt) {
    LogForStage("Stage_Clear", stage, "Rate", Rate(clearcnt, playcnt));
    // Clearing stage 20 sends Stage_Clear, then the attribution token for 20, then StageClear_20;
    // stage 21 sends only the first.
    for (const auto& [milestone, token] : kMilestones) {
        if (milestone != stage) continue;
        Track(*token);
        LogEvent(fmt::format("StageClear_{0}", stage));
    }
}

void FirebaseManager::LogEvent_Fail(int stage, int failcnt, int playcnt) {
    LogForStage("Stage_Fail", stage, "Rate", Rate(failcnt, playcnt));
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    return fmt::format("Stage_{:05}", stage);
}

int FirebaseManager::GetRetentionCounter() {
    LogDataSave& record = m_logDataSave;
    // A broken run is never resumed, so neither the clock nor the record is consulted again.
    if (record.m_retentionCounter < 0) return -1;
    const DateTime now = TimeManager::Instance()->Now();
    record.HoldTo(now);
    const int days = now.DaysSince(record.m_retentionTime);
    // With the last advance on the 9th and a count of 2, a call on the 10th gives 3, another that
    // same day leaves it at 3, and a first call on the 12th gives -1 instead.
    if (days == 1) {
        record.m_retentionTime = now;
        record.m_retentionCounter = SaturatingAdd(record.m_retentionCounter, 1);
        // A new day frees the once-a-day events to be sent again.
        record.m_retentionLog.fill(false);
        record.Save();
    } else if (days > 1) {
        record.m_retentionCounter = -1;
        // With the run over, all flags are marked as already sent.
        record.m_retentionLog.fill(true);
    }
    return record.m_retentionCounter;
}

void FirebaseManager::Log_Retention() {
    const int day = GetRetentionCounter();
    // The exchange tests the flag and sets it in one step. It is skipped when the day is negative,
    // so a broken run returns without touching the record.
    if (day < 0 || std::exchange(m_logDataSave.m_retentionLog[LogDataSave::retention], true)) return;
    // Saved before anything is sent, so a restart on the same day does not send the event again.
    m_logDataSave.Save();
    // The two services follow different days: analytics gets 3, 7 and 14, attribution 2, 3 and 7.
    // Day 2 therefore reaches attribution alone, and day 14 analytics alone.
    if (IsReportedDay(day)) LogEvent(fmt::format("retention_d{0}", day));
    if (day == 2) Track(log_retention_d2);
    if (day == 3) Track(log_retention_d3);
    if (day == 7) Track(log_retention_d7);
}

void FirebaseManager::LogRetentionOf(LogDataSave::RetentionLog flag, const char* activity) {
    const int day = GetRetentionCounter();
    // The day is tested first, so the flag is used up only on a day that is reported. On day 7 the
    // activity "play" yields play_retention_d7, once however often it is called.
    if (!IsReportedDay(day) || std::exchange(m_logDataSave.m_retentionLog[flag], true)) return;
    m_logDataSave.Save();
    LogEvent(fmt::format("{}_retention_d{}", activity, day));
}

void FirebaseManager::Log_Daily_First_Open() {
    const DateTime now = TimeManager::Instance()->Now();
    m_logDataSave.HoldTo(now);
    // Covers a second open on the same day as well as a date that still lies ahead of the clock.
    if (now.DaysSince(m_logDataSave.m_dailyFirstOpen) <= 0) return;
    // The new date is stored before the two events go out, so each date is reported once.
    m_logDataSave.m_dailyFirstOpen = now;
    m_logDataSave.Save();
    const std::string date = ShortDate(now);
    LogEvent("daily_first_open", "date", date);
    outside::Attribution().TrackEvent(log_first_open, {{"date", date}});
}
