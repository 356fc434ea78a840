#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

using TimeSpan = std::chrono::milliseconds;

/// A date and a time of day, either in UTC or without a zone, as the device's local time is. Comparing and subtracting
/// go by the figures alone. One that was never set is the minimum: 1 January of year 1, 00:00, without a zone.
class DateTime {
public:
    DateTime() = default;
    static DateTime Utc(platform::UtcTime time) { return {time.time_since_epoch(), true}; }
    /// What the device's clock shows now.
    static DateTime Local(const platform::Clock& clock);

    /// Reads what `ToString` writes; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2030-03-05T12:00:00" in whole seconds, followed by "Z" in UTC.
    std::string ToString() const;

    bool IsSet() const { return *this != DateTime(); }
    /// The same day at 00:00.
    DateTime Date() const;
    std::chrono::year_month_day Calendar() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int Hour() const;
    /// Whole dates from `earlier` to this one, whatever their times of day; negative when `earlier` is a later day.
    int DaysSince(const DateTime& earlier) const;

    /// The moment that this is, taking one without a zone as local time of that clock.
    platform::UtcTime ToUtc(const platform::Clock& clock) const;

    DateTime operator+(TimeSpan span) const { return {m_sinceEpoch + span, m_isUtc}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return m_sinceEpoch - other.m_sinceEpoch; }
    bool operator==(const DateTime& other) const { return m_sinceEpoch == other.m_sinceEpoch; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_sinceEpoch <=> other.m_sinceEpoch; }

private:
    DateTime(TimeSpan sinceEpoch, bool isUtc) : m_sinceEpoch(sinceEpoch), m_isUtc(isUtc) {}

    /// From 1 January 1970, 00:00.
    TimeSpan m_sinceEpoch = std::chrono::sys_days(std::chrono::year(1) / 1 / 1).time_since_epoch();
    bool m_isUtc = false;
};

/// How many dates ahead of the clock's a counted day may lie. A clock set back by a day leaves the day alone, so that
/// setting it forward again gives nothing twice.
inline constexpr int kCountedDaysAhead = 1;

/// A day counted on a later date than that came from a clock that was far off, then or now, and counts as counted
/// `now`. One on the next date is kept, and holds back the rest of today and tomorrow. True when it was moved.
bool HoldCountedDay(DateTime& day, const DateTime& now);
