/*
 * Keeps the game's time rules on top of one saved record and a clock correction measured once.
 * `Init` has to come first: it asks for the network time, derives the offset that `Now` adds to
 * the device's clock, and only then loads the record. Setters write through `Store`, while
 * questions that depend on stored UTC times go through `Record`, which first pulls back times
 * lying too far ahead. The hot times bypass the offset and read the device's local clock.
 */
#include "frame/time/TimeManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/time/DeviceNotifications.h"
#include "frame/time/Sntp.h"
#include "frame/windows/WindowManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "screens/rewards/AdRewardWindow.h"

namespace {

using FractionalSeconds = std::chrono::duration<double>;

constexpr std::chrono::seconds kInterstitialGap{120};
constexpr int kStagesBetweenRatePrompts = 50;

constexpr const char* kChannel = "HotTime";
constexpr int kNotificationTitleText = 150;
constexpr int kNotificationBodyText = 151;

DateTime DeviceUtc() {
    return DateTime::Utc(engine::App().Clock().Now());
}

DateTime DeviceLocal() {
    return DateTime::Local(engine::App().Clock());
}

std::optional<platform::UtcTime> AskTimeServer(const platform::Settings& settings) {
    const double port = settings.Number("timeServer.port");
    if (port < 1 || port > UINT16_MAX) return std::nullopt;
    return sntp::AskServer(settings.Text("timeServer.host"), static_cast<std::uint16_t>(port));
}

void EnsureChannel(platform::Notifications& notifications) {
    if (const auto channel = notifications.FindChannel(kChannel)) {
        if (channel->importance == platform::NotificationChannel::kDefaultImportance) return;
        platform::Log("isChannel faise");
    }
    platform::Log("RegisterNotificationChannel");
    notifications.DeleteChannel(kChannel);
    notifications.RegisterChannel(
        {.id = kChannel, .name = kChannel, .description = "HotTime notifications", .showBadge = true});
}

void OpenHotTimeChest() {
    constexpr int kTitleText = 152;
    constexpr int kInfoText = 153;
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    const TableDataManager& texts = *TableDataManager::Instance();
    auto* chest = windows->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!chest) return;
    chest->SetItem(texts.GetLocalizeText(kTitleText), texts.GetLocalizeText(kInfoText), AdRewardWindow::ItemType::Gold,
                   AdRewardWindow::ItemType::None, PlayerAssetManager::HOT_TIME_COIN, 0, {});
}

}  // namespace

// Only methods in this file call this, so the template needs no definition in the header. Without
// a record the value is dropped.
template <class T>
void TimeManager::Store(T TimeDataSave::*field, const T& value) {
    if (!m_timeDataSave) return;
    (*m_timeDataSave).*field = value;
    m_timeDataSave->Save();
}

// Const yet able to change and save the record, which is why the member is mutable. `IsRateStage`
// and `IsNotification` skip it, as a stage and a switch do not depend on the clock.
TimeDataSave* TimeManager::Record() const {
    if (m_timeDataSave && m_timeDataSave->HoldTo(Now())) m_timeDataSave->Save();
    return m_timeDataSave ? &*m_timeDataSave : nullptr;
}

void TimeManager::Init() {
    m_netTime = GetNetworkTime();
    // With the device at 10:00:00 and the network at 10:05:00 the offset is 300. Without an answer
    // it stays 0 and `Now` is the device's own time.
    if (m_netTime) m_offsetTimeSec = FractionalSeconds(*m_netTime - DeviceUtc()).count();

    m_timeDataSave = TimeDataSave::Load();
    m_timeDataSave->Init(Now());
    m_timeDataSave->Save();

    // Needs the offset in place: taken before it, a correction of 300 seconds would count as
    // elapsed and pass the 120-second gap at once.
    SetAdTime();
    Initialize_Notification();
}

std::optional<DateTime> TimeManager::GetNetworkTime() {
    const engine::Host& host = engine::App().GetHost();
    const std::optional<platform::UtcTime> time = host.networkTime ? host.networkTime() : AskTimeServer(host.settings);
    if (!time) return std::nullopt;
    return DateTime::Utc(*time);
}

DateTime TimeManager::Now() const {
    return DeviceUtc() + std::chrono::round<TimeSpan>(FractionalSeconds(m_offsetTimeSec));
}

void TimeManager::SetAdCoinCoolTime() {
    Store(&TimeDataSave::m_adRewardCoin, Now() + std::chrono::seconds(COOL_TIME_COIN));
}

TimeSpan TimeManager::GetAdCoinCoolTime() const {
    const TimeDataSave* record = Record();
    return record ? record->m_adRewardCoin - Now() : TimeSpan::zero();
}

void TimeManager::SetAdGiftCoolTime() {
    Store(&TimeDataSave::m_adRewardGift, Now() + std::chrono::seconds(COOL_TIME_GIFT));
}

TimeSpan TimeManager::GetAdGiftCoolTime() const {
    const TimeDataSave* record = Record();
    return record ? record->m_adRewardGift - Now() : TimeSpan::zero();
}

bool TimeManager::IsAdTime() const {
    return Now() - m_adTime > kInterstitialGap;
}

// Dates are compared, not hours: after a reward at 23:59 UTC the next is due a minute later, after
// one at 00:01 only on the following day.
bool TimeManager::IsDailyReward() const {
    const TimeDataSave* record = Record();
    return m_netTime && record && Now().Date() > record->m_dailyReward.Date();
}

void TimeManager::SetDailyReward() {
    Store(&TimeDataSave::m_dailyReward, Now());
}

bool TimeManager::IsRateStage(int currentStage) const {
    return m_timeDataSave && currentStage >= m_timeDataSave->m_rateStage;
}

// Counts on from the stored stage and not from the one reached: 24 becomes 74, then 124.
void TimeManager::SetRateStage() {
    if (m_timeDataSave) Store(&TimeDataSave::m_rateStage, m_timeDataSave->m_rateStage + kStagesBetweenRatePrompts);
}

int TimeManager::GetDayCounter() {
    TimeDataSave* record = Record();
    if (!record) return 0;
    // A date before the last one counted is a clock set back, and counts nothing.
    if (const DateTime now = Now(); now.Date() > record->m_lastPlayTime.Date()) {
        // However many days were missed, one is added; the date moves along with it, so further
        // calls that day add nothing.
        record->m_lastPlayTime = now;
        record->m_dayCounter = SaturatingAdd(record->m_dayCounter, 1);
        record->Save();
    }
    return record->m_dayCounter;
}

bool TimeManager::IsHotTime() const {
    const DateTime local = DeviceLocal();
    return kHotTime1.Contains(local) || kHotTime2.Contains(local);
}

bool TimeManager::HotTimeReward() {
    const DateTime local = DeviceLocal();
    const bool isFirst = kHotTime1.Contains(local);
    const HotTime& hotTime = isFirst ? kHotTime1 : kHotTime2;
    if (!m_timeDataSave || !hotTime.Contains(local)) return false;

    DateTime& rewardTime = isFirst ? m_timeDataSave->m_hotTimeReward1 : m_timeDataSave->m_hotTimeReward2;
    // A payment made while the device was set far ahead put the next one as far ahead. It waits no longer than for
    // the window after tomorrow's, so that a device set back by a day is not paid a second time for that day.
    rewardTime = std::min(rewardTime, hotTime.RewardTime(local, 1 + kCountedDaysAhead));
    const bool isDue = local > rewardTime;
    // Paid on Monday at 11:30, the first window moves to Tuesday's time, so a call at 12:00 on
    // Monday is not due.
    if (isDue) rewardTime = hotTime.RewardTime(local, 1);
    // Saved before the chest opens, so quitting while it is shown does not bring a second payment.
    m_timeDataSave->Save();
    if (isDue) OpenHotTimeChest();
    return isDue;
}

void TimeManager::SetNotification(bool bNoti) {
    Store(&TimeDataSave::m_notification, bNoti);
    Initialize_Notification();
}

void TimeManager::Initialize_Notification() {
    if (!m_timeDataSave) return;
    platform::Notifications& notifications = DeviceNotifications();
    // Cleared first, since this runs at every start and switch and would otherwise add to earlier
    // schedules.
    notifications.CancelAll();
    if (!IsNotification()) {
        notifications.DeleteChannel(kChannel);
        return;
    }

    EnsureChannel(notifications);
    const TableDataManager& tables = *TableDataManager::Instance();
    for (const HotTime& hotTime : {kHotTime1, kHotTime2}) {
        // The window opens by local time but is scheduled in UTC: at UTC+9 an 11:00 start becomes
        // 02:00.
        notifications.Schedule({.channel = kChannel,
                                .title = tables.GetLocalizeText(kNotificationTitleText),
                                .text = tables.GetLocalizeText(kNotificationBodyText),
                                .fireTime = hotTime.NextStart(DeviceLocal()).ToUtc(engine::App().Clock()),
                                .repeatInterval = std::chrono::days(1),
                                .showTimestamp = true,
                                .bigText = true});
    }
}

// Quitting before `Init` writes nothing, which leaves the stored record as it was.
void TimeManager::OnApplicationQuit() {
    if (m_timeDataSave) m_timeDataSave->Save();
}
