/*
 * Checks how move limits and star scores are picked from played games, then runs drawing and
 * tuning on real stage files. The file tests work in a temporary current folder, because stages
 * are read and written relative to it.
 */
#include <gmock/gmock.h>

#include "stages/Draw.h"
#include "stages/Sketched.h"
#include "stages/Tune.h"
#include "support/TempDir.h"

namespace {

using namespace stages;

TEST(TuneTest, ChoosesTheLimitAndStarsFromThePlays) {
    const std::vector<int> movesNeeded{46, 30, 8, 22, 18, 9, 26, 20, 40, 24};
    // Sorted, the plays are 8, 9, 18, 20, 22, 24, 26, 30, 40, 46. A share of 0.7 takes the
    // seventh, 26; 0.62 falls between 24 and 26 and gives 25. The shares 0.2 and 0.9 run into the
    // lower and upper bounds.
    EXPECT_EQ(ChooseMoveLimit(movesNeeded, 0.7), 26);
    EXPECT_EQ(ChooseMoveLimit(movesNeeded, 0.62), 25);
    EXPECT_EQ(ChooseMoveLimit(movesNeeded, 0.2), kFewestMoves);
    EXPECT_EQ(ChooseMoveLimit(movesNeeded, 0.9), kMostMoves);

    Stage stage;
    ChooseStarScores(stage, {9010, 1010, 8010, 2010, 7010, 3010, 6010, 4010, 5010, 10010});
    // The second and third stars are the fifth and eighth lowest scores, 5010 and 8010, rounded
    // down.
    EXPECT_EQ(stage.scoreStar1, 500);
    EXPECT_EQ(stage.scoreStar2, 5000);
    EXPECT_EQ(stage.scoreStar3, 8000);
}

/// Works in an empty project folder.
class StageFilesTest : public testing::Test {
protected:
    StageFilesTest() { std::filesystem::current_path(m_project.Path()); }
    ~StageFilesTest() override { std::filesystem::current_path(m_home); }

    // Mirrored both ways, the single "a" becomes four cells, which gives "Bread 4" below.
    static Stage WithGoal(const std::string& goal) {
        return Sketched("goals " + goal + "\nmoves 99\nboard x y\n.---\n----\n-a--\n----");
    }

    std::ostringstream report;

private:
    // Read before the constructor body changes the folder; the destructor goes back before
    // m_project is destroyed.
    const std::filesystem::path m_home = std::filesystem::current_path();
    const TempDir m_project;
};

TEST_F(StageFilesTest, DrawingKeepsAFileUnlessForced) {
    ASSERT_TRUE(DrawStages({{60, WithGoal("bread")}}, false, report));
    EXPECT_FALSE(DrawStages({{60, WithGoal("red:9")}}, false, report));
    // Force does not let a bad stage through: the board has no wafer, so the bread stage stays on
    // file.
    EXPECT_FALSE(DrawStages({{60, WithGoal("wafer")}}, true, report));
    EXPECT_EQ(GoalsAsText(ReadStages("60").at(60)), "Bread 4");
    EXPECT_TRUE(DrawStages({{60, WithGoal("red:9")}}, true, report));
    EXPECT_EQ(GoalsAsText(ReadStages("60").at(60)), "Red 9");
}

TEST_F(StageFilesTest, TuningChangesOnlyTheNumbersAndSaysWhichWayAStageMisses) {
    const StageSet drawn{{60, WithGoal("red:3")}, {61, WithGoal("red:900")}};
    EXPECT_FALSE(TuneStages(drawn, 4, 1, report));
    EXPECT_THAT(report.str(), testing::ContainsRegex("stage 60: 15 moves.*TOO EASY\nstage 61: 35 moves.*TOO HARD"));

    // The stage is written even though tuning reports a miss. Once the three scores and the limit
    // are put back, any other change would show in the comparison.
    Stage tuned = ReadStages("60").at(60);
    EXPECT_GT(tuned.scoreStar2, drawn.at(60).scoreStar2);
    for (auto star : {&Stage::scoreStar1, &Stage::scoreStar2, &Stage::scoreStar3}) tuned.*star = drawn.at(60).*star;
    tuned.limit_Move = 99;
    EXPECT_EQ(tuned, drawn.at(60));
}

}  // namespace
