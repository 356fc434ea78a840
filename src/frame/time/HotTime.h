#pragma once

#include "frame/time/DateTime.h"

/// One of the day's two spells of better offers, in local hours: the start is included and the end is not.
struct HotTime {
    int startHour;
    int endHour;

    bool Contains(const DateTime& local) const { return local.Hour() >= startHour && local.Hour() < endHour; }

    /// Today's start while that is still ahead, otherwise tomorrow's.
    DateTime NextStart(const DateTime& local) const { return Start(local, local.Hour() < startHour ? 0 : 1); }

    /// The time after which the reward of the day `daysAhead` may be paid: one minute before its start.
    DateTime RewardTime(const DateTime& local, int daysAhead) const {
        return Start(local, daysAhead) - std::chrono::minutes(1);
    }

private:
    DateTime Start(const DateTime& local, int daysAhead) const {
        return local.Date() + std::chrono::days(daysAhead) + std::chrono::hours(startHour);
    }
};
