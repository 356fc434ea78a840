/*
 * Holds the stages that come with the game to the same audits as sketched ones, then has them all
 * played. The audits work on stages loaded through the game's own loader, while the play-through
 * names its stages by number only.
 */
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "playtest/Driver.h"
#include "playtest/Trials.h"
#include "stages/Audit.h"

namespace {

using testing::IsEmpty;

/// As the game reads them from its resources.
stages::StageSet ShippedStages() {
    // The driver has to exist while the stages are loaded; the set is returned by value and
    // outlives it.
    const playtest::Driver game({.firstScene = kMainScene});
    stages::StageSet set;
    for (int number = 1; number <= stages::kStageCount; ++number) {
        // A number that does not load is left out of the set, so the audits see a gap and not an
        // empty stage.
        if (std::optional<Stage> stage = DataManager::LoadStage(number)) set[number] = *std::move(stage);
    }
    return set;
}

TEST(ShippedStagesTest, AreVariedAndUseEverything) {
    const stages::StageSet set = ShippedStages();
    EXPECT_THAT(stages::AuditVariety(set), IsEmpty());
    EXPECT_THAT(stages::AuditCoverage(set), IsEmpty());
}

TEST(ShippedStagesTest, RefillAndOfferWhatTheirGoalsAskFor) {
    for (const auto& [number, stage] : ShippedStages())
        EXPECT_THAT(stages::AuditStage(stage), IsEmpty()) << "stage " << number;
}

TEST(ShippedStagesTest, ArePlayedToTheirEndWithoutAFault) {
    std::vector<playtest::Trial> trials;
    for (int number = 1; number <= stages::kStageCount; ++number) trials.push_back({.stage = number});
    playtest::PlayAll(trials, 2, [](const playtest::Trial& trial, const playtest::Outcome& outcome) {
        // Only a fault fails the test; whether the stage was won is not asked.
        EXPECT_FALSE(outcome.IsFault()) << "stage " << trial.stage << ": " << outcome.fault;
    });
}

}  // namespace
