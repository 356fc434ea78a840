#include <atomic>
#include <random>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/mman.h>

#include "frame/GameManager.h"
#include "playtest/Driver.h"
#include "playtest/Journey.h"
#include "playtest/Player.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

using namespace playtest;
using testing::HasSubstr;

TEST(PlayThrough, OneProfileFromTheFirstLaunchHoldsWhatTheResultWindowsAwardedAtEveryRelaunch) {
    const TempDir folder;
    std::ostringstream log;
    const JourneyReport report = RunJourney({.dataFolder = folder / "data", .lastStage = 24, .relaunchEvery = 5}, log);
    // Some clears are of replays.
    EXPECT_GE(report.clears, 24);
    EXPECT_GE(report.plays, report.clears);
    // Once after every fifth clear, at some failures, and at the end.
    EXPECT_GE(report.launches, 1 + report.clears / 5 + 1);
    EXPECT_THAT(log.str(), HasSubstr("stage 24 cleared"));
}

/// What the game has shown as won, at the opening of a result window: by then it has been saved.
struct Progress {
    int stage = 1;
    int stars = 0;
    int coins = 0;
    int reserve = 0;

    static Progress Of(const GameData& data) {
        const GameAsset& assets = data.gameAsset;
        return {data.gameInfo.currentStage, assets.MyStar, assets.MyGold, assets.MyReservesGold};
    }
    bool IsAtLeast(const Progress& other) const {
        return stage >= other.stage && stars >= other.stars && coins >= other.coins && reserve >= other.reserve;
    }
};

/// Shared with the game that is killed.
struct Acknowledged {
    Progress progress;
    std::atomic<int> count{0};  ///< Written after the progress.
};

TEST(PlayThrough, AGameKilledAtAnyInstantStartsAgainWithNoLessThanItHadShownAsSaved) {
    const TempDir folder;
    void* shared = mmap(nullptr, sizeof(Acknowledged), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Acknowledged& acknowledged = *new (shared) Acknowledged;

    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        const int before = acknowledged.count;
        ChildProcess game([&] {
            Driver driver({.seed = static_cast<std::uint64_t>(round), .dataFolder = folder / "data"});
            Player player(driver, round);
            for (;;) {
                if (player.Settle() == "game_result_window") {
                    acknowledged.progress = Progress::Of(GameManager::Instance()->m_GameData);
                    ++acknowledged.count;
                }
                player.PlayOn();
            }
        });
        ASSERT_TRUE(Eventually([&] { return acknowledged.count > before; })) << "round " << round;
        // About as long as a stage takes, so that the kill falls anywhere in one.
        usleep(random() % 60'000);
        game.Stop(SIGKILL);

        Driver again({.dataFolder = folder / "data"});
        again.FinishStartUp();
        again.Settle();
        const Progress restored = Progress::Of(GameManager::Instance()->m_GameData);
        ASSERT_TRUE(restored.IsAtLeast(acknowledged.progress))
            << "round " << round << ": stage " << restored.stage << " of " << acknowledged.progress.stage << ", "
            << restored.stars << " stars of " << acknowledged.progress.stars << ", " << restored.coins << " coins of "
            << acknowledged.progress.coins << ", " << restored.reserve << " reserve coins of "
            << acknowledged.progress.reserve;
    }
    EXPECT_GT(acknowledged.progress.stage, 10) << "the game has hardly moved on";
    munmap(shared, sizeof(Acknowledged));
}

}  // namespace
