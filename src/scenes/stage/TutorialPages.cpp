// The tutorial's pages. Their cells are those of the stage files, so change the two together.

#include <optional>
#include <string_view>
#include <vector>

#include "scenes/stage/Tutorial.h"
#include "screens/stage/TutorialManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

/// Cells from the top left of the grid. Fractions take in the warps and exits on their edges.
struct Area {
    float x, y;
    float width = 1, height = 1;
};

// Whole cells in the same count as Area. The hole over `from` is the one that gets the focus.
struct Swap {
    Point from, to;
};

// The order matters: the boosters come last and in the order of m_cashItem, because AddTarget
// subtracts Hammer to get an index and AddTutorialPages tests for a booster with >= Hammer.
enum class Target { None, Goals, Moves, Hammer, Bomb, Lightning };

// One row of the table. Rows of the same stage must stand next to each other, since the page
// number is counted on from the row before; the stages themselves may come in any order.
struct Page {
    int stage;
    int text;
    std::vector<Area> shown{};
    std::optional<Swap> swap{};
    /// The initials of the colours that fall in after the swap, chosen so that they spoil no later page.
    std::string_view seed{};
    // A page with a target gets a hole over part of the display, in addition to any holes over the
    // board.
    Target target = Target::None;
};

Page PointAt(int stage, int text, Target target) {
    return {.stage = stage, .text = text, .target = target};
}

// clang-format off
const Page kPages[]{
    // The swap and the special pieces, on boards without chance
    {1, 2000, {{2, 3, 3, 1}}, Swap{{3, 2}, {3, 3}}, "GGY"},
    {1, 2001, {{5, 2, 1, 3}}, Swap{{6, 3}, {5, 3}}, "GBR"},
    PointAt(1, 2002, Target::Goals),
    PointAt(1, 2003, Target::Moves),
    {2, 2004, {{1, 2, 4, 1}}, Swap{{3, 1}, {3, 2}}, "YGB"},
    {2, 2005, {{2, 3, 3, 1}}, Swap{{3, 2}, {3, 3}}},
    {3, 2006, {{2, 2, 2, 2}}, Swap{{4, 3}, {3, 3}}, "RBB"},
    {3, 2007, {{3, 4, 3, 1}}, Swap{{3, 3}, {3, 4}}},
    {4, 2008, {{3, 1, 1, 3}, {3, 3, 3, 1}}, Swap{{2, 3}, {3, 3}}, "PRGG"},
    {4, 2009, {{2, 4, 3, 1}}, Swap{{3, 3}, {3, 4}}},
    {5, 2010, {{2, 1, 3, 1}, {3, 1, 1, 3}}, Swap{{3, 0}, {3, 1}}, "OPPB"},
    {5, 2011, {{3, 3, 1, 3}}, Swap{{4, 4}, {3, 4}}},
    {6, 2012, {{2, 2, 5, 1}}, Swap{{4, 1}, {4, 2}}, "YGBY"},
    {6, 2013, {}, Swap{{4, 2}, {4, 3}}},
    {7, 2014, {}, Swap{{4, 1}, {4, 2}}, "BGBYYRYYYYRBPYG"},
    {7, 2015, {{1, 6, 2, 1}, {6, 6, 2, 1}}},

    // The boosters, in the order of their buttons: each is unlocked at the stage of its page
    PointAt(8, 2016, Target::Hammer),
    PointAt(14, 2022, Target::Bomb),
    PointAt(19, 2025, Target::Lightning),

    // Obstacles and goals
    {9, 2017, {{2, 3, 3, 1}}, Swap{{3, 2}, {3, 3}}},
    PointAt(9, 2018, Target::Goals),
    {12, 2019, {{3, 3, 3, 2}}, Swap{{4, 2}, {4, 3}}},
    {12, 2020, {{3, 5, 3, 2}}},
    {12, 2021, {{0, 5, 1, 2}, {1, 6}, {8, 5, 1, 2}, {7, 6}}},
    {16, 2023, {{3, 3, 1, 4.25f}}, Swap{{4, 5}, {3, 5}}},
    PointAt(16, 2024, Target::Goals),
    {21, 2026, {{3, 3, 3, 1}}, Swap{{4, 2}, {4, 3}}},
    {24, 2027, {{3, 1, 3, 2}}, Swap{{4, 0}, {4, 1}}},
    {27, 2028, {{3, 2, 3, 2}}, Swap{{4, 1}, {4, 2}}},
    {31, 2029, {{3, 2, 3, 2}}, Swap{{4, 1}, {4, 2}}},
    {31, 2030, {{1, 6, 3, 1}, {5, 6, 3, 1}}},
    {35, 2031, {{3, 3, 3, 2}}, Swap{{4, 2}, {4, 3}}},
    {35, 2032, {{1, 4, 7, 1}, {2, 5, 5, 1}, {3, 6, 3, 1}}},
    {39, 2033, {{2, 3, 3, 1}}, Swap{{3, 2}, {3, 3}}},
    PointAt(39, 2034, Target::Goals),
    {43, 2035, {{3, 3, 3, 2}}, Swap{{4, 2}, {4, 3}}},
    {47, 2036, {{0, 4, 4, 1.3f}, {5, 1.7f, 4, 1.3f}, {6, 4, 3, 1}}, Swap{{7, 3}, {7, 4}}},
    {51, 2037, {{3, 2}}},
    {51, 2038, {{2, 3, 3, 1}}, Swap{{3, 2}, {3, 3}}},
    {55, 2039, {{0, 2, 6, 3}}, Swap{{6, 3}, {5, 3}}},
    {59, 2040, {{2, 5, 3, 1}}, Swap{{3, 6}, {3, 5}}},
    {59, 2041, {{1, 5, 5, 2.25f}}},
    {63, 2042, {{2, 0, 3, 2}}, Swap{{3, 2}, {3, 1}}},
    {67, 2043, {{3, 3, 3, 1}}, Swap{{4, 2}, {4, 3}}},
    {71, 2044, {{1, 1, 7, 1}, {1, 5, 7, 1}, {1, 1, 1, 5}, {7, 1, 1, 5}, {3, 3, 3, 1}}, Swap{{4, 2}, {4, 3}}},
    {76, 2045, {{3, 2, 3, 2}}, Swap{{4, 1}, {4, 2}}},
    {76, 2046, {{3, 2, 3, 2}}},
    {81, 2047, {{1, 6, 5, 1}}},
    {81, 2048, {{2, 2, 3, 1}, {1, 6, 5, 1}}, Swap{{3, 1}, {3, 2}}},
    {86, 2049, {{3, 1, 3, 1}, {4, 4}}, Swap{{4, 0}, {4, 1}}},
    {86, 2050, {{3, 3, 3, 3}}},
    {91, 2051, {{3, 3, 3, 1}}, Swap{{4, 2}, {4, 3}}},
    {96, 2052, {{2, 2, 3, 1}, {3, 3, 2, 2}}, Swap{{3, 1}, {3, 2}}},
    {96, 2053, {{3, 3, 2, 2}}},
    {101, 2055, {{4, 3}, {1, 4}, {7, 4}, {2, 6}, {4, 6}, {6, 6}}},
    {101, 2054, {{3, 1, 3, 1}, {4, 3}}, Swap{{4, 1}, {4, 2}}},
    {107, 2056, {{3, 3, 3, 2}}, Swap{{4, 2}, {4, 3}}},
    {113, 2057, {{3, 4, 3, 1}}, Swap{{4, 3}, {4, 4}}},
    {113, 2058, {{3, 4}}},
    {119, 2059, {{3, 1, 3, 1}, {2, 3, 5, 1}, {3, 4, 3, 1}, {4, 5}}, Swap{{4, 0}, {4, 1}}},
    {126, 2060, {{1, 3, 3, 1}, {3, 4, 2, 2}}, Swap{{3, 2}, {3, 3}}},
    {126, 2061, {{3, 4, 2, 2}}},
    {133, 2062, {}, Swap{{4, 2}, {4, 3}}},
    {140, 2063, {{4, 0, 1, 7}}, Swap{{3, 3}, {4, 3}}},
};
// clang-format on

/// Teaching stages have seven rows at most, which leaves the talk box room above them.
constexpr float kAboveBoard = 340;
constexpr float kBelowTopBar = 90;

// Splits an area into a whole cell and an offset to its bottom left corner, which is the pivot of
// a hole. The size is what the area has beyond one cell. For {3, 3, 1, 4.25} the cell is (3, 3),
// the offset 3.25 cells down and the extra height 3.25 cells.
BoardInfo HoleOver(const Area& area) {
    constexpr float kSide = TutorialManager::kCellSide;
    constexpr float kOverlap = 0.5f;  // No seam shows between holes that touch.
    const Vec2 cell = glm::floor(Vec2(area.x, area.y));
    // Rows count downwards here, so the overlap moves the corner half a unit left and down. The
    // size grows by twice the overlap, to reach half a unit past the opposite sides too.
    return {.coordinate = cell,
            .addPos = (Vec2(area.x, area.y + area.height - 1) - cell) * kSide + Vec2(-kOverlap, kOverlap),
            .addSize = (Vec2(area.width, area.height) - 1.f) * kSide + 2 * kOverlap};
}

// Adds one hole for each of the two cells, even where a shown area already covers one. On the
// first page the area {2, 3, 3, 1} includes the cell (3, 3), but only the swap's own hole over it
// is marked for touch.
void AddSwap(TutorialInfo& info, const Swap& swap) {
    for (const Point& cell : {swap.from, swap.to}) {
        BoardInfo hole = HoleOver({static_cast<float>(cell.x), static_cast<float>(cell.y)});
        hole.touch = true;
        hole.focus = cell == swap.from;
        info.List_MaskBoard.push_back(hole);
    }
}

// Points a page at part of the display. The stage and page number of `info` must be set before the
// call, as they are copied into the display's list of targets.
void AddTarget(TutorialInfo& info, Target target, UI_ThreeMatch& display) {
    // Hammer, Bomb and Lightning give 0, 1 and 2, while Goals gives -2 and Moves -1, so the sign
    // tells the two groups apart.
    const int booster = static_cast<int>(target) - static_cast<int>(Target::Hammer);
    const bool isBooster = booster >= 0;
    // Anything that is neither a booster nor Goals is looked up as "Moves", so the caller has to
    // skip None. The node is used right below, so the display must be built before its pages are
    // added.
    Node* object =
        isBooster ? display.m_cashItem[booster] : display.GetNode().Find(target == Target::Goals ? "Goals" : "Moves");
    display.List_Tutorial_Target.push_back({.Stage = info.m_Stage, .Page = info.m_Page, .Obj = object});

    TargetInfo hole{.touch = isBooster, .arrow = true, .bound = object->Size() - 6.f};
    // Replaces the whole hole, not just its bounds: the goals get a fixed size and a shift instead
    // of the size of their node. `touch` falls back to its default.
    if (target == Target::Goals) hole = {.arrow = true, .bound = {240, 60}, .pos = {0, 10}};
    info.List_MaskTarget.push_back(hole);
    info.m_ArrowBottom = !isBooster;
    // Overrides the height that AddTutorialPages has set for pages about the board, so this has to
    // run after that: -90 for a booster, 90 for the goals and the moves.
    info.m_TalkBox_Hight = isBooster ? -kBelowTopBar : kBelowTopBar;
}

}  // namespace

// Turns each row of kPages into a TutorialInfo. All of them sit on one inactive node, and the
// manager's list keeps them in the order of the table.
void AddTutorialPages(TutorialManager& tutorial, UI_ThreeMatch& display) {
    Node& pages = tutorial.GetNode().AddChild("Pages").SetActive(false);
    const TutorialInfo* previous = nullptr;
    for (const Page& page : kPages) {
        auto& info = pages.Add<TutorialInfo>();
        info.m_Stage = page.stage;
        // Counts from 0 within a stage: the four rows of stage 1 become pages 0 to 3, and the
        // first row of stage 2 starts again at 0.
        info.m_Page = previous && previous->m_Stage == page.stage ? previous->m_Page + 1 : 0;
        info.m_TextTableIndex = page.text;
        info.m_TalkBox_Hight = kAboveBoard;
        // Even pages put the guide on the left; odd ones keep the default of TutorialInfo.
        if (info.m_Page % 2 == 0) info.CharacterPosition = TutorialCharacterPosition::Left;

        for (const Area& area : page.shown) info.List_MaskBoard.push_back(HoleOver(area));
        if (page.swap) AddSwap(info, *page.swap);
        for (const char initial : page.seed) {
            // The place of the letter in the string plus one is the colour's value, so "GGY"
            // becomes 3, 3, 2. The string must keep the order of ColorType. A letter that is not
            // in it would wrap round to 0.
            info.List_Seed.push_back(static_cast<ColorType>(std::string_view("RYGBPO").find(initial) + 1));
        }
        if (page.target != Target::None) AddTarget(info, page.target, display);
        // Filled in table order, which makes it 8, 14, 19 for the hammer, the bomb and the
        // lightning. Moving those rows past one another would give the boosters each other's
        // stages.
        if (page.target >= Target::Hammer) tutorial.TutorialItemUnlockStage.push_back(page.stage);
        previous = tutorial.List_TutoInfo.emplace_back(&info);
    }
}
