// Stages that nobody would design, in which every mechanic meets every other.

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "playtest/BotReport.h"
#include "playtest/Driver.h"

namespace {

using namespace playtest;

TEST(RandomStagesTest, PlayWithoutStallOrViolation) {
    // Meddling is tried on both kinds of stage, but only mixed ones are also played without it.
    for (const SoakOrder& order : {SoakOrder{.kind = StageKind::Mixed, .runs = 20},
                                   SoakOrder{.kind = StageKind::Mixed, .runs = 10, .meddles = true},
                                   SoakOrder{.kind = StageKind::Specials, .runs = 5, .meddles = true}}) {
        // One stream takes both outputs, and it is printed only if the soak fails.
        std::ostringstream report;
        EXPECT_TRUE(ReportSoak(order, report, report)) << report.str();
    }
}

TEST(RandomStagesTest, HoldEveryLayer) {
    const Driver game({.firstScene = kMainScene});
    std::set<PanelType> seen;
    // One stage need not hold every layer, so they are gathered over forty.
    for (int seed = 1; seed <= 40; ++seed) {
        for (const Pannels& cell : RandomStage(StageKind::Mixed, seed).panels) {
            for (const PanelData& layer : cell.listinfo) seen.insert(layer.paneltype);
        }
    }
    // Goes by the enum's own list of names, so a newly named panel type fails here until the
    // random stages use it.
    for (const EnumEntry& layer : NamesOf(PanelType{}))
        EXPECT_TRUE(seen.contains(PanelType{layer.value})) << layer.name;
}

}  // namespace
