/*
 * Drives the notification service with times passed in by hand, so no test waits for a clock. The
 * first test takes one service object through due, repeated and late occurrences. The second makes
 * a new object over the same folder for each step, so what it finds must have come from disk.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/services/LocalNotifications.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const UtcTime kNoon = sys_days(2030y / March / 5) + 12h;
const NotificationChannel kChannel{.id = "news", .name = "News", .description = "All of it", .showBadge = true};
const Notification kDaily{
    .channel = "news", .title = "핫타임", .text = "Now", .fireTime = kNoon, .repeatInterval = 24h};

TEST(LocalNotifications, GivesEachOccurrenceOnceAndPassesOverStaleOnes) {
    LocalNotifications service;
    service.RegisterChannel(kChannel);
    service.Schedule(kDaily);
    service.Schedule({.channel = "news", .fireTime = kNoon + 1min});

    EXPECT_THAT(service.TakeDue(kNoon - 1ms), IsEmpty());
    EXPECT_THAT(service.TakeDue(kNoon), ElementsAre(kDaily));
    EXPECT_THAT(service.TakeDue(kNoon + 1min), SizeIs(1));
    EXPECT_THAT(service.TakeDue(kNoon + 2min), IsEmpty());
    // The daily occurrences of days 1, 2 and 3 have passed by now, yet one notification comes,
    // five minutes late. On day 4 the occurrence is five hours late and is dropped, but the repeat
    // goes on, and day 5 is given on time.
    EXPECT_THAT(service.TakeDue(kNoon + days(3) + 5min), SizeIs(1));
    EXPECT_THAT(service.TakeDue(kNoon + days(4) + 5h), IsEmpty());
    EXPECT_THAT(service.TakeDue(kNoon + days(5)), SizeIs(1));

    service.DeleteChannel("news");
    EXPECT_THAT(service.TakeDue(kNoon + days(6)), IsEmpty());
}

TEST(LocalNotifications, KeepsChannelsAndScheduleBetweenRunsAndSurvivesADamagedFile) {
    const TempDir temp;
    LocalNotifications(temp.Path()).RegisterChannel(kChannel);
    LocalNotifications(temp.Path()).Schedule(kDaily);
    EXPECT_EQ(LocalNotifications(temp.Path()).FindChannel("news"), kChannel);
    EXPECT_THAT(LocalNotifications(temp.Path()).Scheduled(), ElementsAre(kDaily));

    LocalNotifications(temp.Path()).CancelAll();
    EXPECT_THAT(LocalNotifications(temp.Path()).Scheduled(), IsEmpty());

    // This is valid JSON of the wrong shape, a number in the list of channels. Loading it has to
    // end with the channel unknown, not with an exception.
    WriteFileWhole(temp / "notifications.json", R"({"channels": [7]})");
    EXPECT_EQ(LocalNotifications(temp.Path()).FindChannel("news"), std::nullopt);
}

}  // namespace
}  // namespace platform
