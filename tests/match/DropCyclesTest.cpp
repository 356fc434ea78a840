/*
 * Builds stages whose warps join drop sources, and checks whether `FindDropCycle` names a cell on
 * a loop or finds none. The cases start from `Downwards`, a full board where pieces come from the
 * cell above, and change it through a function pointer. Where a loop is found, `FindStageFaults`
 * must report the same cell. Cells are numbered row by row, nine to a row, so 39 is x 3, y 4.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "match/DropCycles.h"
#include "match/StageValidation.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using enum PanelType;

/// Every cell has a floor, and pieces fall down.
Stage Downwards() {
    Stage stage;
    stage.isUseGravity = true;
    stage.CreateGravity();
    for (Pannels& cell : stage.panels) cell.listinfo = {{Default_Full, 1}};
    return stage;
}

// Layers are appended, so the order of the calls decides which of two exits on a cell is the
// later.
void Put(Stage& stage, int cell, PanelData layer) {
    stage.panels[cell].listinfo.push_back(layer);
}

PanelData Exit(int value) {
    return {Warp_Out, -1, value};
}

PanelData Entrance(int value) {
    return {Warp_In, -1, value};
}

PanelData Hole() {
    return {Default_Empty, -1};
}

}  // namespace

// In the first case cell 12 takes from the entrance of value 1 at 39, and 39 is fed down its
// column from 12, which closes the loop.
TEST(DropCycles, FindsLoopsThroughWarpsAsTheBoardPairsThem) {
    const struct {
        const char* what;
        void (*change)(Stage&);
        int cell;
    } cases[] = {
        {"the later of two exits on a cell counts",
         [](Stage& s) { Put(s, 12, Exit(7)), Put(s, 12, Exit(1)), Put(s, 39, Entrance(1)); }, 12},
        {"every entrance leads to the first exit of its value, the second too",
         [](Stage& s) { Put(s, 8, Entrance(2)), Put(s, 4, Exit(2)), Put(s, 76, Entrance(2)); }, 4},
        {"an exit takes from the first entrance of its value, whose own exit is elsewhere",
         [](Stage& s) { Put(s, 8, Exit(2)), Put(s, 4, Exit(2)), Put(s, 76, Entrance(2)); }, 4},
        {"through two warps and two columns",
         [](Stage& s) { Put(s, 0, Exit(1)), Put(s, 72, Entrance(2)), Put(s, 1, Exit(2)), Put(s, 73, Entrance(1)); }, 0},
        {"across a hole",
         [](Stage& s) { Put(s, 4, Exit(2)), Put(s, 76, Entrance(2)), s.panels[40].listinfo = {Hole()}; }, 4},
        {"between two holes that are each other's exit",
         [](Stage& s) {
             // No column is involved: 20 takes from the entrance of value 3 at 24, and 24 from the
             // entrance of value 1 at 20.
             s.panels[20].listinfo = {Hole(), Exit(3), Entrance(1)};
             s.panels[24].listinfo = {Hole(), Exit(1), Entrance(3)};
         },
         20},
    };
    for (const auto& [what, change, cell] : cases) {
        SCOPED_TRACE(what);
        Stage stage = Downwards();
        change(stage);
        EXPECT_EQ(FindDropCycle(stage), cell);
        const std::string fault = fmt::format("DropDirs, cell {} (x {}, y {}): its drop sources lead back to it", cell,
                                              cell % MatchDefine::MaxX, cell / MatchDefine::MaxX);
        EXPECT_THAT(FindStageFaults(stage, "1.txt"), Contains(HasSubstr(fault)));
    }
}

TEST(DropCycles, LetsWarpsBeThatTheBoardDoesNotPairIntoALoop) {
    // In the third case the way up from 76 stops at the block on 40, before it comes back to 4.
    const std::pair<const char*, void (*)(Stage&)> cases[] = {
        {"the earlier of two exits on a cell names an entrance below it, which leads elsewhere",
         [](Stage& s) {
             // The chain has an end: 5 takes from 39, 39 from 12 further up its column, and 12
             // from 8 in the top row, because its later exit has the value 7.
             Put(s, 12, Exit(1)), Put(s, 12, Exit(7)), Put(s, 8, Entrance(7));
             Put(s, 5, Exit(1)), Put(s, 39, Entrance(1));
         }},
        {"two entrances of one value in another column",
         [](Stage& s) { Put(s, 4, Exit(2)), Put(s, 44, Entrance(2)), Put(s, 80, Entrance(2)); }},
        {"an exit fed from below, up to a block",
         [](Stage& s) { Put(s, 4, Exit(2)), Put(s, 76, Entrance(2)), Put(s, 40, {Fixed_Block}); }},
        {"an exit whose entrance below it is a hole",
         [](Stage& s) {
             Put(s, 4, Exit(2)), s.panels[76].listinfo = {Hole(), Entrance(2)};
         }},
    };
    for (const auto& [what, change] : cases) {
        Stage stage = Downwards();
        change(stage);
        EXPECT_EQ(FindDropCycle(stage), std::nullopt) << what;
    }
}
