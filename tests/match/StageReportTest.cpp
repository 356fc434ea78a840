/*
 * Sets the failures and the score of a running match by hand, reports its end and looks for the
 * expected event in the local analytics file. A stage given up counts one continue less than its
 * failures, since the last one was not continued, while a cleared stage counts them all.
 */
#include "match/MatchManager.h"
#include "platform/Files.h"
#include "platform/services/LocalAnalytics.h"
#include "playtest/BoardText.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

using testing::ContainsRegex;

TEST(StageReportTest, ReportsTheContinuesTakenAndTheStarsEarned) {
    const struct {
        bool isClear;
        int failures, score;
        const char* event;
    } cases[] = {{false, 0, 0, "Stage_Continue[^\n]*\"Count\":0"},  // given up before any failure
                 {false, 3, 0, "Stage_Continue[^\n]*\"Count\":2"},
                 {true, 3, 0, "Stage_Continue[^\n]*\"Count\":3"},
                 {true, 0, 10, "Stage_Star[^\n]*\"Star\":1"},
                 {true, 0, 2000, "Stage_Star[^\n]*\"Star\":2"}};
    for (const auto& test : cases) {
        // A fresh folder for each case keeps an event of an earlier case from matching.
        const TempDir folder;
        playtest::Driver game({.dataFolder = folder.Path(), .firstScene = kMainScene});
        game.StartStage(playtest::StageFromRows({"R R B", "G Y R"}));
        MatchManager& match = *MatchManager::Instance();
        match.CountineFail = test.failures;
        match.GameScore = test.score;

        match.Analytics_GameEnd(test.isClear);

        EXPECT_THAT(platform::ReadFile(folder.Path() / platform::LocalAnalytics::kFileName).value(),
                    ContainsRegex(test.event));
    }
}

}  // namespace
