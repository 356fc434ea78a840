/*
 * Tests TimeManager over a series of game starts that share one store, with the device clock and
 * the time server's answer both under the test's control. Start() sets the clock, loads a fresh
 * scene and initialises a new manager, which reads the record that earlier starts left behind. The
 * cases follow what depends on that record: cool-downs, daily rewards, the day counter, the rating
 * prompt, hot times and their notifications. Texts ending in Z are UTC, the others local time nine
 * hours ahead.
 */
#include <gmock/gmock.h>

#include "frame/data/TableDataManager.h"
#include "frame/save/SecurityPlayerPrefs.h"
#include "frame/time/DeviceNotifications.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/WindowManager.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The device stands in a zone nine hours east of Greenwich, so local days and UTC days differ.
class TimeManagerTest : public EngineTest {
protected:
    TimeManagerTest() { clock.SetLocalOffset(9h); }

    /// Local time, unless the text ends in Z.
    void SetClock(const char* time) { clock.Set(DateTime::Parse(time).value().ToUtc(clock)); }

    /// Starts the game anew on the same store. The time server is that much ahead of the device, if it answers.
    TimeManager& Start(const char* time, std::optional<TimeSpan> serverAhead = 0s) {
        // The clock comes first because the server's answer is computed from it.
        SetClock(time);
        networkTime = serverAhead ? std::optional(clock.Now() + *serverAhead) : std::nullopt;
        // The new scene replaces the old one, so a manager returned by an earlier Start must not
        // be used after this.
        app.LoadScene("Empty");
        // These two texts are the title and body that NotificationTimes expects.
        TableDataManager::Instance()->m_LocalizingData = {{.index = 150, .en = "Title"}, {.index = 151, .en = "Body"}};
        auto& manager = World().AddChild("TimeManager").Add<TimeManager>();
        manager.Init();
        return manager;
    }

    /// Lets two days pass minute by minute, and gives the local times at which a notification showed.
    std::vector<std::string> NotificationTimes() {
        std::vector<std::string> times;
        for (auto passed = 0min; passed < 48h; ++passed) {
            // The clock moves before each look, so the range runs from one minute after the start
            // up to and including the 48th hour.
            clock.Advance(1min);
            for (const platform::Notification& shown : DeviceNotifications().TakeDue(clock.Now())) {
                EXPECT_EQ(shown.title, "Title");
                EXPECT_EQ(shown.text, "Body");
                times.push_back(DateTime::Local(clock).ToString());
            }
        }
        return times;
    }
};

TEST_F(TimeManagerTest, ANewOrUnreadableRecordIsStoredInItsFirstState) {
    // In the second record only the date is unreadable, yet the whole record is given up: the
    // counter restarts at 1 instead of going on from 7.
    for (const char* stored : {"", "{\"m_dayCounter\":7,\"m_dailyReward\":\"yesterday\"}"}) {
        SecurityPlayerPrefs::SetString("TimeDataSave", stored);
        Start("2030-03-05T12:00:00");
        // Noon local time is 03:00 UTC. The first window has already opened, so its payment has
        // been due since 10:59 today; the evening window has not, so its payment waits until
        // tomorrow.
        EXPECT_EQ(SecurityPlayerPrefs::GetString("TimeDataSave"),
                  R"({"m_adRewardCoin":"2030-03-05T03:00:00Z","m_adRewardGift":"2030-03-05T03:00:00Z",)"
                  R"("m_dailyReward":"0001-01-01T00:00:00","m_hotTimeReward1":"2030-03-05T10:59:00",)"
                  R"("m_hotTimeReward2":"2030-03-06T19:59:00","m_lastPlayTime":"2030-03-05T03:00:00Z",)"
                  R"("m_dayCounter":1,"m_rateStage":24,"m_notification":true})");
    }
}

TEST_F(TimeManagerTest, DoesNothingBeforeInit) {
    SetClock("2030-03-05T12:00:00");
    auto& time = World().AddChild("TimeManager").Add<TimeManager>();
    time.SetAdCoinCoolTime();
    time.SetDailyReward();
    time.SetRateStage();
    time.SetNotification(true);

    EXPECT_FALSE(time.IsAdCoinCoolTime() || time.IsAdGiftCoolTime() || time.IsDailyReward() || time.IsRateStage(300) ||
                 time.IsNotification() || time.HotTimeReward());
    EXPECT_EQ(time.GetDayCounter(), 0);
    // Quitting must not write a record for a manager that never read one.
    app.Quit();
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("TimeDataSave"));
}

TEST_F(TimeManagerTest, CoolDownsRunOnTheServersClockWhateverTheDeviceIsSetToBetweenRuns) {
    TimeManager& first = Start("2030-03-05T11:50:00Z", 10min);
    EXPECT_EQ(first.Now().ToString(), "2030-03-05T12:00:00Z");
    EXPECT_FALSE(first.IsAdCoinCoolTime() || first.IsAdGiftCoolTime());
    first.SetAdCoinCoolTime();
    first.SetAdGiftCoolTime();

    // The device is now a day ahead and the server 24 hours behind it, so the game's time is 12:01
    // on 5 March. The coin's end at 12:03 leaves 120 s, and the gift has 1800 - 60 = 1740 s to go.
    const TimeManager& second = Start("2030-03-06T12:01:00Z", -24h);
    EXPECT_EQ(second.GetAdCoinCoolTime(), 120s);
    EXPECT_EQ(second.GetAdGiftCoolTime(), 1740s);
    clock.Advance(119s);
    EXPECT_TRUE(second.IsAdCoinCoolTime());
    clock.Advance(1s);
    EXPECT_FALSE(second.IsAdCoinCoolTime());
    EXPECT_TRUE(second.IsAdGiftCoolTime());
}

TEST_F(TimeManagerTest, ACoolDownLastsNoLongerThanItsLengthWhenTheClockIsSetBackDuringARun) {
    TimeManager& time = Start("2030-03-05T12:00:00Z");
    time.SetAdCoinCoolTime();
    time.SetAdGiftCoolTime();
    clock.Advance(-24h);
    // The stored end is now a day and three minutes away, but the wait is cut to the full length
    // of 180 s.
    EXPECT_EQ(time.GetAdCoinCoolTime(), 180s);
    EXPECT_EQ(time.GetAdGiftCoolTime(), 1800s);
    clock.Advance(180s);
    // The shortened end has to be kept and not just worked out for each query: the clock still
    // stands almost a day before the first one.
    EXPECT_FALSE(time.IsAdCoinCoolTime());
    EXPECT_TRUE(time.IsAdGiftCoolTime());
}

TEST_F(TimeManagerTest, InterstitialsAreMoreThanTwoMinutesApart) {
    TimeManager& time = Start("2030-03-05T12:00:00Z");
    for (int round = 0; round < 2; ++round) {
        // Exactly 120 s is not enough; one more second is. Starting the game begins the first
        // wait, and SetAdTime begins the next.
        clock.Advance(120s);
        EXPECT_FALSE(time.IsAdTime());
        clock.Advance(1s);
        EXPECT_TRUE(time.IsAdTime());
        time.SetAdTime();
    }
}

TEST_F(TimeManagerTest, TheDailyRewardIsDueOnEveryOtherUtcDateButNeverWithoutNetworkTime) {
    EXPECT_TRUE(Start("2030-01-01T12:00:00Z").IsDailyReward()) << "never given is not the same as given on 1 January";
    Start("2030-03-05T00:00:00Z").SetDailyReward();

    // The local date changed at 15:00 UTC, but the reward goes by the UTC date and is not due yet.
    EXPECT_FALSE(Start("2030-03-05T23:59:59Z").IsDailyReward());
    // The later dates share the day of the month, or the day and month, with the rewarded one.
    // Neither may pass for the same date.
    for (const char* time : {"2030-03-06T00:00:00Z", "2030-04-05T12:00:00Z", "2031-03-05T12:00:00Z"}) {
        EXPECT_TRUE(Start(time).IsDailyReward()) << time;
        EXPECT_FALSE(Start(time, std::nullopt).IsDailyReward()) << time;
    }
}

TEST_F(TimeManagerTest, CountsEachDayPlayedOnce) {
    // Days are UTC dates: 01:00Z and 23:00Z fall on different local dates but count once. A gap of
    // a year adds a single day, and no time server is needed.
    const std::pair<const char*, int> visits[] = {{"2030-03-05T01:00:00Z", 1},
                                                  {"2030-03-05T23:00:00Z", 1},
                                                  {"2030-03-06T00:00:00Z", 2},
                                                  {"2030-03-06T09:00:00Z", 2},
                                                  {"2031-03-06T09:00:00Z", 3}};
    for (const auto& [time, days] : visits) EXPECT_EQ(Start(time, std::nullopt).GetDayCounter(), days) << time;
}

TEST_F(TimeManagerTest, TheRatingPromptMovesOnByFiftyStages) {
    // The first prompt is due at stage 24. SetRateStage moves it to 24 + 50 = 74, and the next
    // Start finds that in the store.
    for (const int due : {24, 74}) {
        TimeManager& time = Start("2030-03-05T12:00:00Z");
        EXPECT_FALSE(time.IsRateStage(due - 1));
        EXPECT_TRUE(time.IsRateStage(due));
        time.SetRateStage();
    }
}

TEST_F(TimeManagerTest, EachHotTimePaysOnceADay) {
    const struct {
        const char* time;
        bool isHot;
        bool pays;
    } visits[] = {
        {"2030-03-05T12:00:00", true, true},   {"2030-03-05T12:59:59", true, false},
        {"2030-03-05T13:00:00", false, false}, {"2030-03-05T20:00:00", true, false},
        {"2030-03-06T10:59:30", false, false}, {"2030-03-06T11:00:00", true, true},
        {"2030-03-06T21:59:59", true, true},   {"2030-03-06T21:59:59", true, false},
        {"2030-03-07T22:00:00", false, false},
    };
    for (const auto& visit : visits) {
        TimeManager& time = Start(visit.time);
        EXPECT_EQ(time.IsHotTime(), visit.isHot) << visit.time;
        EXPECT_EQ(time.HotTimeReward(), visit.pays) << visit.time;
    }
}

TEST_F(TimeManagerTest, AHotTimePaidWhileTheDeviceWasYearsAheadPaysAgainWithinTwoDays) {
    // Paid on a device set years ahead, each window's next payment also lies years ahead of the right time.
    for (const char* time : {"2100-01-01T12:00:00", "2100-01-02T21:00:00"}) EXPECT_TRUE(Start(time).HotTimeReward());
    // The far-off payments are brought near on the first start at the right time, so the wait ends
    // on 7 March and not in 2100.
    const struct {
        const char* time;
        bool pays;
    } visits[] = {
        {"2030-03-05T12:00:00", false},
        {"2030-03-05T21:00:00", false},
        {"2030-03-06T12:00:00", false},
        {"2030-03-07T11:00:00", true},
        {"2030-03-07T20:00:00", true},
        {"2030-03-07T21:00:00", false},
        // Set back by a day, and forward again: nothing is paid twice.
        {"2030-03-06T12:00:00", false},
        {"2030-03-07T12:00:00", false},
        {"2030-03-08T12:00:00", true},
    };
    // After the payments of 7 March the next ones are due on 8 March. Seen from noon on 6 March
    // that is less than two days ahead, so they are left alone and cannot be collected early.
    for (const auto& [time, pays] : visits) EXPECT_EQ(Start(time).HotTimeReward(), pays) << time;
}

TEST_F(TimeManagerTest, AHotTimeWhoseChestCannotBeShownIsStillCountedAsPaid) {
    TimeManager& time = Start("2030-03-05T12:00:00");
    World().AddChild("Windows").Add<WindowManager>();  // with no window to open
    // The payment is recorded whether or not the chest window opens, so the later start finds it
    // already made.
    EXPECT_TRUE(time.HotTimeReward());
    EXPECT_FALSE(Start("2030-03-05T12:30:00").HotTimeReward());
}

TEST_F(TimeManagerTest, AFirstStartBeforeAHotTimeIsNotPaidThatDay) {
    // At 09:00 neither window has opened, so both first payments are put off to the next day.
    Start("2030-03-05T09:00:00");
    EXPECT_FALSE(Start("2030-03-05T11:30:00").HotTimeReward());
}

TEST_F(TimeManagerTest, AnnouncesBothHotTimesDailyUntilSwitchedOff) {
    // A channel of lower importance is already there, and starting the game has to raise it to 3.
    DeviceNotifications().RegisterChannel({.id = "HotTime", .importance = 1});
    Start("2030-03-04T21:30:00");
    EXPECT_EQ(DeviceNotifications().FindChannel("HotTime").value().importance, 3);

    // This start must replace the notifications of the one before. If it only added its own, times
    // would appear twice in the list.
    TimeManager& time = Start("2030-03-05T11:00:00");
    EXPECT_THAT(NotificationTimes(), ElementsAre("2030-03-05T20:00:00", "2030-03-06T11:00:00", "2030-03-06T20:00:00",
                                                 "2030-03-07T11:00:00"));

    time.SetNotification(false);
    EXPECT_FALSE(DeviceNotifications().FindChannel("HotTime"));
    // The switch is part of the stored record and holds across a new start.
    EXPECT_FALSE(Start("2030-03-08T09:00:00").IsNotification());
    EXPECT_THAT(NotificationTimes(), IsEmpty());

    // The reference above belongs to an earlier start, so the current manager is fetched anew.
    TimeManager::Instance()->SetNotification(true);
    EXPECT_EQ(NotificationTimes().size(), 4u);
}

}  // namespace
