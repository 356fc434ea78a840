/*
 * Checks how DateTime reads and writes text, counts days by date, and turns local time into UTC.
 */
#include <gtest/gtest.h>

#include "frame/time/DateTime.h"
#include "support/ScopedEnvironment.h"

namespace {

using namespace std::chrono_literals;

// A text that Parse refuses makes value() throw, so a mistyped moment fails the test.
DateTime At(const char* text) {
    return DateTime::Parse(text).value();
}

TEST(DateTime, TextKeepsTheZoneAndDropsTheFraction) {
    for (const char* text : {"2028-02-29T23:59:59Z", "2030-03-05T10:59:00", "1969-12-31T01:02:03Z"}) {
        EXPECT_EQ((At(text) + 999ms).ToString(), text);
    }
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // Year 1 is the value of a default DateTime, and counts as unset even when it was parsed.
    EXPECT_FALSE(At("0001-01-01T00:00:00").IsSet());
}

TEST(DateTime, RefusesTextsThatNameNoMoment) {
    // 29 February is refused here because 2030 is no leap year, while 2028 is accepted above.
    for (const char* text : {"", "Z", "2030-03-05", "2030-02-29T00:00:00", "2030-13-01T00:00:00", "0000-01-01T00:00:00",
                             "2030-03-05T24:00:00", "2030-03-05T12:60:00", "2030-03-05T12:00:60", "2030-03-05T-1:00:00",
                             "2030-03-05T12:00:00ZZ"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsWholeDatesAcrossYears) {
    EXPECT_EQ(At("2031-01-01T00:00:00Z").DaysSince(At("2030-12-31T23:59:59Z")), 1);
    EXPECT_EQ(At("2030-03-05T23:59:59Z").DaysSince(At("2030-03-05T00:00:00Z")), 0);
    // The moments lie 364 days and 23 hours apart, but the dates differ by 365.
    EXPECT_EQ(At("2030-03-05T12:00:00Z").DaysSince(At("2031-03-05T11:00:00Z")), -365);
}

TEST(DateTime, LocalTimeTakesTheOffsetInForceAtThatMoment) {
    // Summer time begins here on 10 March 2030, at 10:00 UTC.
    const ScopedEnvironment zone("TZ", "PST8PDT,M3.2.0,M11.1.0");
    const auto inUtc = [](const char* text) {
        return DateTime::Utc(At(text).ToUtc(platform::SystemClock())).ToString();
    };
    // Before the change the offset is 8 hours, so 01:00 becomes 09:00. After it the offset is 7,
    // so 04:00 becomes 11:00.
    EXPECT_EQ(inUtc("2030-03-10T01:00:00"), "2030-03-10T09:00:00Z");
    EXPECT_EQ(inUtc("2030-03-10T04:00:00"), "2030-03-10T11:00:00Z");
    EXPECT_EQ(inUtc("2030-03-10T04:00:00Z"), "2030-03-10T04:00:00Z");
}

}  // namespace
