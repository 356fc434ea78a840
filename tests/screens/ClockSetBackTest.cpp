#include <fmt/format.h>

#include "frame/time/TimeManager.h"
#include "services/FirebaseManager.h"
#include "support/RewardTest.h"

namespace {

using namespace std::chrono;
using testing::Contains, testing::ElementsAre, testing::Not;

/// A player whose clock, the network's, was once far off and has come right again.
class ClockSetBackTest : public RewardTest {
protected:
    /// Launches at that time, and gives the windows that greet the player.
    Names LaunchAt(platform::UtcTime time) {
        game.FinishStartUp();
        game.Clock().Set(time);
        game.Restart();
        game.FinishStartUp();
        game.Frames(120);
        Names greeting = game.Windows();
        WindowManager::Instance()->CloseAll();
        return greeting;
    }
    /// Clears stage 4 on a board of the test's own, and gives the day that it reports.
    std::string ClearAndCountTheDay(int stars) {
        Enter(4);
        TakeEvents();
        WinAndWatch(stars);
        for (const std::string& event : TakeEvents()) {
            if (event.starts_with("Day_Counter")) return event;
        }
        return "no day counted";
    }
};

TEST_F(ClockSetBackTest, WhatWasStoredInTheYear2100HoldsNothingBackForLong) {
    // Every cool-down, count and day starts in 2100, on the first launch and the next.
    const sys_days future = 2100y / January / 1;
    game.Clock().Set(future + 9h);
    ArriveAt(4);
    WinAndWatch(1);
    WatchVideo("AdChest");
    OpenChest();
    Hammer("Receive");
    LaunchAt(future + 10h);
    Press({"Shop", "FreeCoins"});
    WatchVideo("OK");
    ASSERT_EQ(TextOf("Countdown"), "02:59");

    const sys_days today = 2030y / March / 5;
    EXPECT_THAT(LaunchAt(today + 9h), Not(Contains("daily_reward_window")));
    Press({"Shop"});
    if (game.Find("Countdown")) {
        EXPECT_LE(TextOf("Countdown"), "03:00");
    }
    game.Clock().Advance(minutes(3));
    Press({"FreeCoins"});
    EXPECT_THAT(game.Windows(), ElementsAre("shop_window", "two_button_window"));

    WindowManager::Instance()->CloseAll();
    game.Clock().Advance(minutes(27));
    // More stars than before, so that coins are earned and the chest is offered.
    EXPECT_EQ(ClearAndCountTheDay(2), R"(Day_Counter{"Day":1,"Stage":4})");
    EXPECT_THAT(game.Buttons(), Contains("AdChest"));
    EXPECT_EQ(FirebaseManager::Instance()->GetRetentionCounter(), 0);

    // The next day counts as the next, for every counter.
    EXPECT_THAT(LaunchAt(today + days(1) + 9h), ElementsAre("daily_reward_window"));
    EXPECT_THAT(TakeEvents(), Contains(R"(daily_first_open{"date":"30-03-06"})"));
    EXPECT_EQ(FirebaseManager::Instance()->GetRetentionCounter(), 1);
    EXPECT_EQ(ClearAndCountTheDay(3), R"(Day_Counter{"Day":2,"Stage":4})");
}

TEST_F(ClockSetBackTest, ADateThatGoesBackGivesNothingAndSpoilsNothing) {
    const sys_days first = 2030y / March / 5;
    const struct {
        int day;
        bool isRewarded;
        int daysPlayed;
    } launches[] = {{0, true, 2},  {1, true, 3}, {0, false, 3}, {1, false, 3},
                    {0, false, 3}, {2, true, 4}, {1, false, 4}, {3, true, 5}};
    game.Clock().Set(first - days(1) + 9h);
    ArriveAt(4);
    for (const auto& [day, isRewarded, daysPlayed] : launches) {
        const int owned = Coins() + Boosters();
        EXPECT_EQ(LaunchAt(first + days(day) + 9h) == Names{"daily_reward_window"}, isRewarded) << day;
        EXPECT_EQ(Coins() + Boosters() > owned, isRewarded) << day;
        EXPECT_EQ(ClearAndCountTheDay(1), fmt::format(R"(Day_Counter{{"Day":{},"Stage":4}})", daysPlayed)) << day;
    }
}

}  // namespace
