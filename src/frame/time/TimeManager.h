#pragma once

#include <optional>

#include "engine/Component.h"
#include "frame/time/HotTime.h"
#include "frame/time/TimeDataSave.h"

/// The game's calendar. It corrects the device's clock by the network time measured at start-up, and on that clock
/// keeps the ad cool-downs, the daily reward and the count of days played, so their day begins at 00:00 UTC. The hot
/// times and their notifications go by the device's local time.
///
/// Every change is saved at once. Before `Init` there is no record: nothing is changed and every question about it is
/// answered with false or zero.
class TimeManager final : public engine::Component, public engine::Published<TimeManager> {
public:
    static constexpr int COOL_TIME_COIN = 180;   ///< Seconds.
    static constexpr int COOL_TIME_GIFT = 1800;  ///< Seconds.
    static constexpr int HOT_TIME1_START = 11;
    static constexpr int HOT_TIME1_END = 13;
    static constexpr int HOT_TIME2_START = 20;
    static constexpr int HOT_TIME2_END = 22;
    static constexpr HotTime kHotTime1{HOT_TIME1_START, HOT_TIME1_END};
    static constexpr HotTime kHotTime2{HOT_TIME2_START, HOT_TIME2_END};

    /// Once per start, after the texts have been loaded. Blocks while the time server is asked.
    void Init();
    /// Nothing on any failure.
    static std::optional<DateTime> GetNetworkTime();

    /// The corrected clock, in UTC.
    DateTime Now() const;

    /// The free coins of the shop. The time left is zero or negative once the cool-down is over.
    void SetAdCoinCoolTime();
    TimeSpan GetAdCoinCoolTime() const;
    bool IsAdCoinCoolTime() const { return GetAdCoinCoolTime() > TimeSpan::zero(); }

    /// The gift of the result window, likewise.
    void SetAdGiftCoolTime();
    TimeSpan GetAdGiftCoolTime() const;
    bool IsAdGiftCoolTime() const { return GetAdGiftCoolTime() > TimeSpan::zero(); }

    /// Whether the gap since start-up or the last interstitial is long enough for another.
    bool IsAdTime() const;
    void SetAdTime() { m_adTime = Now(); }

    /// Whether today's reward is still to be given: on a later date than the last one's, and never without network
    /// time.
    bool IsDailyReward() const;
    void SetDailyReward();

    bool IsRateStage(int currentStage) const;
    /// Puts the next rating prompt off.
    void SetRateStage();

    /// Days played; counts today if it is later than the last day counted.
    int GetDayCounter();

    bool IsHotTime() const;
    /// Opens the chest with the gift of the hot time under way. True when that was due, which it is once a day at most.
    bool HotTimeReward();

    bool IsNotification() const { return m_timeDataSave && m_timeDataSave->m_notification; }
    void SetNotification(bool bNoti);
    /// Schedules the daily announcements of the hot times anew, or withdraws them when they are switched off.
    void Initialize_Notification();

    void OnApplicationQuit() override;

private:
    /// Sets one field of the record and saves it.
    template <class T>
    void Store(T TimeDataSave::*field, const T& value);
    /// The record, with its times held to the clock, which may have been set back since they were stored; saved when
    /// that moved one. Null before `Init`.
    TimeDataSave* Record() const;

    std::optional<DateTime> m_netTime;
    double m_offsetTimeSec = 0;
    DateTime m_adTime;
    mutable std::optional<TimeDataSave> m_timeDataSave;
};
