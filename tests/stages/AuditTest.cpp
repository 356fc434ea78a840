/*
 * Feeds small sketched stages to the audits and checks the fault texts that come back. Single
 * stages are audited one at a time, then three are audited as a set for repetition and for what
 * they leave out.
 */
#include <gmock/gmock.h>

#include "stages/Audit.h"
#include "stages/Sketched.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Starts with a line break, so it also fits a sketch that ends at the word "board".
const std::string kOpenRows = "\n-----\n-----\n-----";

TEST(AuditTest, FindsDryCellsAndGoalsThatCannotBeMet) {
    // Whole lists are compared, so an extra fault fails a case too. Coordinates are x,y from 0:
    // the row "-###-" blocks 1,1 to 3,1, which leaves 2,2 with no open cell above it, straight or
    // diagonal, while 1,2 still borders 0,1.
    const std::pair<const char*, stages::Faults> kCases[] = {
        {"goals bread:5\nboard\n-----\naaaaa", {}},
        {"goals red:9\nboard\n-----\n-###-", {"no piece falls into 2,2"}},
        {"goals orange:9\nboard", {"the goal Orange cannot be met"}},
        {"goals bread\nboard", {"the goal Bread cannot be met"}},
        {"goals donut:3\nboard\n-D-D-", {"the goal Donut cannot be met"}},
        {"goals donut:3\nspawn donut\nboard", {}},
        {"goals mint:1\nboard\n--F--", {"the goal MintCake cannot be met"}},
        {"goals wafer:1\nboard\n--M-- ..1..", {"the goal Wafer cannot be met"}},
        {"goals red:9\nboard\nK-g--", {"has too few keys for its bottles"}},
        {"goals red:9\nspawn key columns=\nkey p=+Creator_Key\nboard\np-g--", {}},
    };
    for (const auto& [sketch, faults] : kCases)
        EXPECT_EQ(stages::AuditStage(Sketched(sketch + kOpenRows)), faults) << sketch;
}

TEST(AuditTest, FindsASetThatRepeatsItselfOrLeavesThingsOut) {
    // Stage 2 repeats the red goal although its count differs, and stage 3 matches the layout of
    // stage 1 although its letters differ.
    const stages::StageSet set{{1, Sketched("goals red:9\nboard\naaaaa\n-----")},
                               {2, Sketched("goals red:20\nboard\n11111\n11111")},
                               {3, Sketched("goals bread\nmoves 60\nboard\nbbbbb\n--l--")}};
    EXPECT_THAT(stages::AuditVariety(set), ElementsAre("stage 2: has the main goal of the stage before",
                                                       "stage 3: has 60 moves", "stage 3: is laid out like stage 1"));
    const stages::Faults gaps = stages::AuditCoverage(set);
    EXPECT_THAT(gaps, Contains("only 1 outlines"));
    EXPECT_THAT(gaps, Contains(HasSubstr("Ice_Cage Fixed_Block IceCream_Creator")));
}

}  // namespace
