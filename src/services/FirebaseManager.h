#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/Engine.h"
#include "frame/data/JsonFwd.h"
#include "frame/time/DateTime.h"

/// The analytics hub: every event that the game reports has its sender here. It also keeps the small saved record by
/// which it tells how many days in a row the player has come back. Days are those of the time service, in UTC.
class FirebaseManager final : public Component, public Published<FirebaseManager> {
public:
    struct LogDataSave {
        /// The events that are sent at most once a day.
        enum RetentionLog { retention = 0, inter_ad = 1, reward_ad = 2, play_retention = 3, end = 4 };

        DateTime m_dailyFirstOpen;
        DateTime m_retentionTime;    ///< When the counter last advanced.
        int m_retentionCounter = 0;  ///< 0 on the first day; -1 for good once a day has been missed.
        std::array<bool, end> m_retentionLog{};

        /// The saved record; a new one, saved at once, when there is none that can be read.
        static LogDataSave Load(DateTime now);
        void Init(DateTime now);
        /// Holds the days counted to the clock (`HoldCountedDay`), and saves when that moved one.
        void HoldTo(DateTime now);
        void Save() const;
        void MapFields(json::Mapper& map);
    };

    /// The attribution service's tokens, from the settings. They are never logged.
    static inline std::string log_first_open, log_retention_d2, log_retention_d3, log_retention_d7;
    static inline std::string log_ad_interstitial, log_ad_rewardedvideo, log_ad_revenue;
    static inline std::string log_stage_clear_10, log_stage_clear_15, log_stage_clear_20, log_stage_clear_50,
        log_stage_clear_100, log_stage_clear_200, log_stage_clear_300, log_stage_clear_400, log_stage_clear_500;

    // The end of a stage.
    void LogEvent_PlayTime(int stage, int playtime) { LogForStage("Stage_PlayTime", stage, "Time", playtime); }
    void LogEvent_Play(int stage, int playcnt) { LogForStage("Stage_Play", stage, "Count", playcnt); }
    void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    void LogEvent_Fail(int stage, int failcnt, int playcnt);
    void LogEvent_Score(int stage, int score) { LogForStage("Stage_Score", stage, "Score", score); }
    void LogEvent_Star(int stage, int starcnt) { LogForStage("Stage_Star", stage, "Star", starcnt); }
    void LogEvent_CashItem_H(int stage, int usecnt) { LogForStage("Item_Use", stage, "CashItem_H", usecnt); }
    void LogEvent_CashItem_B(int stage, int usecnt) { LogForStage("Item_Use", stage, "CashItem_B", usecnt); }
    void LogEvent_CashItem_L(int stage, int usecnt) { LogForStage("Item_Use", stage, "CashItem_L", usecnt); }
    void LogEvent_Continue(int stage, int usecnt) { LogForStage("Stage_Continue", stage, "Count", usecnt); }
    void LogDayCounter(int day, int stage) { LogEvent("Day_Counter", "Day", day, "Stage", stage); }

    // The windows.
    void LogEvent_AdLocation(int stage, const std::string& location) { LogForStage("Ad_Location", stage, location, 1); }
    void LogEvent_UseGold(int stage, const std::string& type, int gold) { LogForStage("Gold_Use", stage, type, gold); }
    /// Marks where a screen is entered. Screens are not reported.
    void LogScreen(const std::string& /*log*/, int /*stage*/) {}
    /// "Stage_00012".
    static std::string GetCategoryStage(int stage);

    // Coming back.
    /// Advances or ends the run of days first, if the date has changed.
    int GetRetentionCounter();
    void Log_Retention();
    void Log_Daily_First_Open();
    void Log_Retention_inter_ad() { LogRetentionOf(LogDataSave::inter_ad, "inter_ad"); }
    void Log_Retention_reward_ad() { LogRetentionOf(LogDataSave::reward_ad, "reward_ad"); }
    void Log_Retention_Play() { LogRetentionOf(LogDataSave::play_retention, "play"); }

    static void LogEvent(const std::string& eventCategory);
    static void LogEvent(const std::string& eventCategory, const std::string& eventLabel, std::int64_t value);
    static void LogEvent(const std::string& eventCategory, const std::string& eventLabel, const std::string& value);
    static void LogEvent(const std::string& eventCategory, const std::string& eventLabel1, std::int64_t value1,
                         const std::string& eventLabel2, std::int64_t value2);

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationQuit() override;

private:
    static void LogForStage(const std::string& event, int stage, const std::string& label, int value);
    void LogRetentionOf(LogDataSave::RetentionLog flag, const char* activity);

    LogDataSave m_logDataSave;
    int isLogScreen = 0;
};
