/*
 * Loads, repairs and stores the calendar's one record, kept in the player preferences under a
 * single key. At start-up `Load` is followed by `Init`, which fills unset times and ends in
 * `HoldTo`; later reads run `HoldTo` again, as the clock may have moved.
 */
#include "frame/time/TimeDataSave.h"

#include "engine/Application.h"
#include "frame/save/GameData.h"
#include "frame/time/TimeManager.h"

namespace {

constexpr std::string_view kKey = "TimeDataSave";

}  // namespace

TimeDataSave TimeDataSave::Load() {
    return GameData::LoadFromPlayerPrefs<TimeDataSave>(kKey).value_or(TimeDataSave());
}

void TimeDataSave::Save() const {
    GameData::SaveToPlayerPrefs(kKey, *this);
}

void TimeDataSave::Init(const DateTime& now) {
    // An end equal to `now` leaves no time to wait. `m_dailyReward` stays unset, since no reward
    // has been given yet.
    for (DateTime* time : {&m_adRewardCoin, &m_adRewardGift, &m_lastPlayTime}) {
        if (!time->IsSet()) *time = now;
    }

    const DateTime local = DateTime::Local(engine::App().Clock());
    const auto firstReward = [&](const HotTime& hotTime) {
        return hotTime.RewardTime(local, hotTime.Contains(local) ? 0 : 1);
    };
    if (!m_hotTimeReward1.IsSet()) m_hotTimeReward1 = firstReward(TimeManager::kHotTime1);
    if (!m_hotTimeReward2.IsSet()) m_hotTimeReward2 = firstReward(TimeManager::kHotTime2);
    HoldTo(now);
}

// With `now` at 12:00:00 a coin end of 15:00:00 is cut to 12:03:00, 180 seconds on, while 12:02:00
// stays. The hot-time rewards are local times and are not held here.
bool TimeDataSave::HoldTo(const DateTime& now) {
    bool isMoved = false;
    const auto holdCoolDown = [&](DateTime& end, int seconds) {
        const DateTime latest = now + std::chrono::seconds(seconds);
        if (end <= latest) return;
        end = latest;
        isMoved = true;
    };
    holdCoolDown(m_adRewardCoin, TimeManager::COOL_TIME_COIN);
    holdCoolDown(m_adRewardGift, TimeManager::COOL_TIME_GIFT);
    // The operator does not short-circuit, so both days are held even when something has already
    // moved.
    for (DateTime* day : {&m_dailyReward, &m_lastPlayTime}) isMoved |= HoldCountedDay(*day, now);
    return isMoved;
}

void TimeDataSave::MapFields(json::Mapper& map) {
    map("m_adRewardCoin", m_adRewardCoin);
    map("m_adRewardGift", m_adRewardGift);
    map("m_dailyReward", m_dailyReward);
    map("m_hotTimeReward1", m_hotTimeReward1);
    map("m_hotTimeReward2", m_hotTimeReward2);
    map("m_lastPlayTime", m_lastPlayTime);
    map("m_dayCounter", m_dayCounter);
    map("m_rateStage", m_rateStage);
    map("m_notification", m_notification);
}
