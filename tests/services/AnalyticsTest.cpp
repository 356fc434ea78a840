/*
 * Checks the text, order and number of the analytics events that launches, stages and ads produce.
 * Tests empty the event list before the action of interest and then compare what has come in
 * since. The retention tests move the clock, restart the game and look at that launch's events,
 * with the ads' revenue events filtered out. The last test searches the log and the analytics file
 * for the values of the ad and attribution settings.
 */
#include "services/AppLovinAd_Manager.h"
#include "services/FirebaseManager.h"
#include "services/ServiceTest.h"

namespace {

using namespace std::chrono;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::MatchesRegex,
    testing::Not;

class AnalyticsTest : public ServiceTest {
protected:
    static FirebaseManager& Hub() { return *FirebaseManager::Instance(); }

    /// The events of a launch on that day, other than the ads'.
    Names LaunchOn(sys_days day) {
        // The clock is set before the restart, because the launch decides by this date whether a
        // new day has begun.
        game.Clock().Set(day + hours(9));
        game.Restart();
        game.FinishStartUp();
        Names events = TakeEvents();
        std::erase_if(events, [](const std::string& event) { return event.find("revenue") != std::string::npos; });
        return events;
    }
    // Takes the launch's other events as well and drops them, so they cannot be read afterwards.
    Names RetentionOn(sys_days day) {
        Names events = LaunchOn(day);
        std::erase_if(events, [](const std::string& event) { return event.find("retention") == std::string::npos; });
        return events;
    }
};

TEST_F(AnalyticsTest, APlayedStageReportsItsEndInOrder) {
    Relaunch();
    Stage stage = SmallStage();
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    stage.limit_Move = 2;
    // With one point enough for two stars and a million needed for the third, an ordinary win
    // gives exactly 2 stars, whatever the random board adds to the score.
    stage.scoreStar1 = stage.scoreStar2 = 1;
    stage.scoreStar3 = 1'000'000;
    Start(stage);
    Press({"Pause"});
    TakeEvents();
    Press({"Replay"});
    // Replaying gives up the first try: one failure in one play makes a rate of 100. The later win
    // is one clear in two plays, hence 50.
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Stage_Play{"Stage":1,"Count":1})", R"(Stage_Fail{"Stage":1,"Rate":100})",
                                          R"(Stage_Continue{"Stage":1,"Count":0})"));

    ASSERT_TRUE(game.RunUntil([&] { return game.IsBoardWaiting(); }));
    Swap({2, 1}, {2, 0});
    ASSERT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::GameClear; }));
    Names events = TakeEvents();
    // Cuts the list to the events of the stage's end. A shorter list would be filled up with empty
    // strings and fail the comparison.
    events.resize(7);  // What follows is the result window's.
    EXPECT_THAT(events, ElementsAre(R"(Stage_Play{"Stage":1,"Count":2})", R"(Stage_Clear{"Stage":1,"Rate":50})",
                                    R"(Stage_Continue{"Stage":1,"Count":0})",
                                    R"(Stage_Score{"Stage":1,"Score":)" + std::to_string(Match().GameScore) + "}",
                                    R"(Stage_Star{"Stage":1,"Star":2})", R"(Day_Counter{"Day":1,"Stage":1})",
                                    MatchesRegex(R"(Stage_PlayTime\{"Stage":1,"Time":[1-9][0-9]?\})")));
}

TEST_F(AnalyticsTest, MilestonesRatesAndRevenueHaveTheirForms) {
    game.FinishStartUp();
    TakeEvents();
    // 3 clears in 4 plays give a rate of 75, and stage 15 is also a milestone with two events of
    // its own. Stage 16 is none, and its 0 plays give a rate of 0 instead of a division by zero.
    Hub().LogEvent_Clear(15, 3, 4);
    Hub().LogEvent_Clear(16, 0, 0);
    // The amount comes in millionths: 2.5 is reported as 2.5 / 1,000,000 = 2.5e-06.
    AppLovinAd_Manager::AdPaidEventLog(2.5, "estimated", "net", "top");
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Stage_Clear{"Stage":15,"Rate":75})", "@stage_clear_15{}",
                                          "StageClear_15{}", R"(Stage_Clear{"Stage":16,"Rate":0})",
                                          R"(@revenue{"source":"admob_sdk","amount":2.5e-06,"currency":"estimated",)"
                                          R"("network":"net","callback":{"network":"net"}})",
                                          R"(@ad_revenue{"place":"top"})"));
}

TEST_F(AnalyticsTest, RetentionRunsThroughANewYearAndEndsForGoodAtAGap) {
    const sys_days first = 2030y / December / 29;
    EXPECT_THAT(LaunchOn(first), ElementsAre("@device_token{}", R"(daily_first_open{"date":"30-12-29"})",
                                             R"(@first_open{"date":"30-12-29"})"));
    // A second launch on the same day reports nothing.
    EXPECT_THAT(LaunchOn(first), IsEmpty());

    const std::map<int, Names> expected{{2, {"@retention_d2{}"}},
                                        {3, {"retention_d3{}", "@retention_d3{}"}},
                                        {7, {"retention_d7{}", "@retention_d7{}"}}};
    // Day 2 is December 31 and day 3 is January 1, so the count has to go by elapsed days and not
    // by the day within a year.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(RetentionOn(first + days(day)), expected.contains(day) ? expected.at(day) : Names()) << day;
        EXPECT_THAT(LaunchOn(first + days(day)), IsEmpty()) << day;
    }
    // Asked for twice, but either event may be logged just once for the retention day that the
    // last launch reached.
    for (int ad = 0; ad < 2; ++ad) {
        Hub().Log_Retention_inter_ad();
        Hub().Log_Retention_reward_ad();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("inter_ad_retention_d7{}", "reward_ad_retention_d7{}"));

    // Day 8 is left out. The eight days in a row after it would bring day 2, 3 and 7 events on
    // days 11, 12 and 16 if the count began again at day 9.
    for (int day = 9; day <= 16; ++day) EXPECT_THAT(RetentionOn(first + days(day)), IsEmpty()) << day;
    EXPECT_EQ(Hub().GetRetentionCounter(), -1);
}

TEST_F(AnalyticsTest, TheSameDateAYearLaterIsANewDayAfterAGap) {
    LaunchOn(2030y / March / 5);
    // Month and day are equal, so the year must take part in the comparison for this to be a new
    // day.
    EXPECT_THAT(LaunchOn(2031y / March / 5), Contains(R"(daily_first_open{"date":"31-03-05"})"));
    EXPECT_EQ(Hub().GetRetentionCounter(), -1);
}

TEST_F(AnalyticsTest, NoKeyUnitOrTokenIsLoggedOrWritten) {
    // Starts before the relaunch, so that the messages of the start-up are searched too.
    testing::internal::CaptureStderr();
    Relaunch();
    Press({"Shop", "FreeCoins", "OK", "CloseAd"});
    Hub().LogEvent_Clear(10, 1, 1);
    std::string written = testing::internal::GetCapturedStderr();
    written += platform::ReadFile(home / "data" / platform::LocalAnalytics::kFileName).value();

    // Shows that the ad activity did reach the text; without it the checks for absence below would
    // also pass on an empty text.
    ASSERT_THAT(written, HasSubstr("ad_rewardedvideo"));
    for (const std::string group : {"ads", "attribution"}) {
        const std::string prefix = group + ".";
        for (const std::string& name : game.Settings().NamesIn(group)) {
            // The settings need to have values for this check, because an empty text is found in
            // any string.
            EXPECT_THAT(written, Not(HasSubstr(game.Settings().Text(prefix + name)))) << name;
        }
    }
}

}  // namespace
