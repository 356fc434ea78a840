#pragma once

#include "frame/data/JsonFwd.h"
#include "frame/time/DateTime.h"

/// What the time service remembers between runs. The names of the fields are the stored format.
struct TimeDataSave {
    DateTime m_adRewardCoin;    ///< UTC: the end of the free-coins cool-down.
    DateTime m_adRewardGift;    ///< UTC: the end of the ad-gift cool-down.
    DateTime m_dailyReward;     ///< UTC: when the last daily reward was given; unset before the first.
    DateTime m_hotTimeReward1;  ///< Local: the first hot time pays again after this.
    DateTime m_hotTimeReward2;  ///< Local: the same for the second.
    DateTime m_lastPlayTime;    ///< UTC: when the day counter last moved.
    int m_dayCounter = 1;       ///< Days played, the first one included.
    int m_rateStage = 24;       ///< The completed stage from which the rating prompt is due.
    bool m_notification = true;

    /// The saved record, or a new one when there is none that can be read.
    static TimeDataSave Load();
    void Save() const;

    /// Fills the times that were never set: no cool-down runs, and a hot time that is not under way first pays
    /// tomorrow. Then holds the others to `now`.
    void Init(const DateTime& now);
    /// Brings back what a clock that was far off stored ahead of `now`: a cool-down ends at most its own length from
    /// now, and the days counted go by `HoldCountedDay`. True when one was moved.
    bool HoldTo(const DateTime& now);

    void MapFields(json::Mapper& map);
};
