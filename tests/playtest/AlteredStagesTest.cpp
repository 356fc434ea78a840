// Copies of the shipped stages with a thing or two changed, as a careless designer or a broken editor leaves them.

#include <ranges>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/AlteredPlays.h"
#include "playtest/Driver.h"
#include "playtest/StageAlterations.h"

namespace {

using namespace playtest;
using testing::HasSubstr;

// Loads the shipped stage files once for the whole suite, since every test here alters copies of
// the same files.
class AlteredStagesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The driver has to be alive while the files are read. Afterwards shipped holds strings of
        // its own, so the driver may go at the end of this method.
        const Driver forItsResources({.firstScene = kMainScene});
        shipped = ShippedStageFiles();
    }

    static std::vector<std::string> Files(std::uint64_t seed, int count) {
        std::vector<std::string> files;
        // The description is joined to the text, so comparing two lists covers both what was
        // changed and the file that came of it.
        for (const AlteredStage& file : AlterStages(shipped, seed, count)) files.push_back(file.Describe() + file.text);
        return files;
    }

    static inline std::vector<std::string> shipped;
};

TEST_F(AlteredStagesTest, TheSameSeedGivesTheSameFiles) {
    ASSERT_EQ(shipped.size(), 300u);
    const std::vector<std::string> files = Files(7, 40);
    EXPECT_EQ(Files(7, 40), files);
    // The first 15 of 40 files equal a run of 15, so a file depends on the seed and its place, not
    // on how many were asked for.
    EXPECT_TRUE(std::ranges::equal(Files(7, 15), files | std::views::take(15)));
    EXPECT_NE(Files(8, 40), files);
}

TEST_F(AlteredStagesTest, RemovedKeysAreMissingAndEveryKindOfChangeIsMade) {
    // regex_match needs the whole text to fit: "colors removed" yields the key colors, while
    // "ConveyerBelt's settings removed" does not fit because of its apostrophe and space.
    const std::regex keyRemoved("(\\w+) removed");
    std::string changes;
    for (const AlteredStage& file : AlterStages(shipped, 1, 3000)) {
        for (const AlteredStage::Change& change : file.changes) changes += change.what + '\n';

        // A key that is removed is missing from the file, not written back with the value that a new stage has.
        std::smatch removed;
        // front() requires that every altered file has at least one change.
        const AlteredStage::Change& first = file.changes.front();
        // The search below covers the whole file, so it is made only for a lone change without a
        // cell. Elsewhere the same key could rightly stand in another place. The quotes and colon
        // in the search keep it from matching part of a longer key.
        if (file.changes.size() == 1 && first.cell < 0 && std::regex_match(first.what, removed, keyRemoved)) {
            EXPECT_EQ(file.text.find(fmt::format("\"{}\":", removed[1].str())), std::string::npos) << file.Describe();
        }
    }
    for (const char* kind : {"Warp_Out doubled",
                             "ConveyerBelt doubled",
                             "IceCream_Block doubled",
                             "Creator_",
                             "added as layer",
                             "Warp_Out 1",
                             "defence set to 2147483647",
                             "count set to -2147483648",
                             "limit_Move set to 0",
                             "_Interval set to",
                             "colors removed",
                             "kind removed",
                             "ConveyerBelt's settings removed",
                             "appearColor left with 2 colours",
                             "colour of its Normal set to None",
                             "Cracker colour set to",
                             "made",
                             "missionInfo emptied",
                             " entries",
                             "DropDirs",
                             "on its hole, FoodArrive added",
                             "with no layer left",
                             "piece put there"}) {
        // Each kind is looked for in the descriptions of all 3000 files together, so rewording a
        // description means changing the list above too.
        EXPECT_THAT(changes, HasSubstr(kind));
    }
}

TEST_F(AlteredStagesTest, AreRefusedOrPlayedToTheirEndWithoutFault) {
    std::ostringstream output;
    std::ostringstream faults;
    EXPECT_TRUE(ReportAlterations({.files = 40, .seed = 1, .jobs = 2}, output, faults)) << faults.str();
    // The report opens with the number of files, so this also checks that all 40 were counted.
    EXPECT_THAT(output.str(), testing::StartsWith(R"({"files":40,)"));
}

}  // namespace
