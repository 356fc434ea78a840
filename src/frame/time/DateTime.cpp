/*
 * Converts between the clock, text and calendar figures, with the time held as milliseconds since
 * 1970. Parse and ToString share one fixed format, and whole-day arithmetic goes through Date.
 */
#include "frame/time/DateTime.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace chrono = std::chrono;

DateTime DateTime::Local(const platform::Clock& clock) {
    const platform::UtcTime now = clock.Now();
    return {now.time_since_epoch() + clock.LocalOffset(now), false};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool isUtc = text.ends_with('Z');
    if (isUtc) text.remove_suffix(1);
    const auto fits = [](char c, char form) { return form == '#' ? c >= '0' && c <= '9' : c == form; };
    // The comparison covers the length too, so past this line the text has 19 characters with
    // digits where number reads them.
    if (!std::ranges::equal(text, std::string_view("####-##-##T##:##:##"), fits)) return std::nullopt;

    const auto number = [text](int start, int length) {
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + length, value);
        return value;
    };
    const chrono::year_month_day date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    const chrono::hours hour(number(11, 2));
    const chrono::minutes minute(number(14, 2));
    const chrono::seconds second(number(17, 2));
    // Turns down dates such as 30 February, the year 0, and a leap second written as 60.
    if (!date.ok() || date.year() < chrono::year(1) || hour.count() > 23 || minute.count() > 59 ||
        second.count() > 59) {
        return std::nullopt;
    }
    return DateTime(chrono::sys_days(date).time_since_epoch() + hour + minute + second, isUtc);
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date = Calendar();
    const chrono::hh_mm_ss time(TimeOfDay());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), m_isUtc ? "Z" : "");
}

DateTime DateTime::Date() const {
    // Rounds down rather than towards zero: one hour before 1970 belongs to 31 December 1969.
    return {chrono::floor<chrono::days>(m_sinceEpoch), m_isUtc};
}

chrono::year_month_day DateTime::Calendar() const {
    return chrono::sys_days(chrono::floor<chrono::days>(m_sinceEpoch));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::DaysSince(const DateTime& earlier) const {
    // From 23:59 to 00:01 the next day is 1, though only two minutes pass.
    return static_cast<int>((Date() - earlier.Date()) / chrono::days(1));
}

// Example: the offset goes from +1 to +2 hours at 01:00 UTC. For the figures 01:30 the first query
// gives +2, hence 23:30 UTC the day before; there the offset is +1, so the result is 00:30 UTC.
platform::UtcTime DateTime::ToUtc(const platform::Clock& clock) const {
    const platform::UtcTime figures(m_sinceEpoch);
    if (m_isUtc) return figures;
    // The offset is asked for twice because summer time may begin or end between the figures and the moment meant.
    return figures - clock.LocalOffset(figures - clock.LocalOffset(figures));
}

bool HoldCountedDay(DateTime& day, const DateTime& now) {
    // With the clock on 5 March, a day on 6 March stays and one on 7 March becomes `now`. Earlier
    // days give a negative count and stay.
    if (day.DaysSince(now) <= kCountedDaysAhead) return false;
    day = now;
    return true;
}
