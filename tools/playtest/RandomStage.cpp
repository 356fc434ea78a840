/*
 * Draws stages at random until one passes `FindStageFaults`, so the same kind and seed lead to the
 * same stage. A `Lottery` writes the board as text, one string for each cell, has it parsed by
 * `Assemble`, and then draws colours, goals and, for mixed stages, spawn rules and gifts straight
 * into the `Stage`. Belts, cakes and other groups go first, while cells are still free; single
 * cells fill the rest, and warps and flow are appended to what stands there.
 */
#include "playtest/RandomStage.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/Random.h"
#include "match/GoalKinds.h"
#include "match/StageValidation.h"
#include "playtest/BoardText.h"
#include "playtest/BoardView.h"

namespace playtest {
namespace {

// In the notation of BoardText.h. A % stands for a number of hits.
// clang-format off
constexpr const char* kSpecials[] = {"?-", "?|", "?x", "?*", "?f", "@", ":Ghost"};
constexpr const char* kObstaclePieces[] = {
    ":Donut", ":Spiral", "?:JellyBear", "?:TimeBomb", "?:Mystery", "?:Chameleon", "?:JellyMon", "?:Key", "_",
    ":Misson_Food1", ":Misson_Food4"};
constexpr const char* kFloors[] = {"+Wafer%", "+Jam-1", "+Magic-1", "+Stele_Hide%", "+Wafer%+Magic-1"};
constexpr const char* kCages[] = {"+Lolly%", "+Ice_Cage%", "+Bottle%"};
constexpr const char* kEdges[] = {"+FoodArrive-1", "+JellyBearStart-1"};
constexpr const char* kBlocks[] = {
    ".", "#", "+Bread%", "+Wafer%+Bread%", "+Jam-1+Bread%", "+Cracker7", "+Cracker1", "+Ring7", "+Ring2", "+S_Tree%",
    "+IceCream_Block%", "+IceCream_Creator-1"};
constexpr const char* kCreators[] = {
    "Empty", "Food", "Sprial", "TimeBomb", "Key", "Food_Sprial", "Food_TimeBomb", "Sprial_TimeBomb", "Key_Food",
    "Key_TimeBomb"};
// clang-format on

/// In the order of `ConveyerBeltDir`.
constexpr std::array<Point, 4> kBeltSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// The side from which a cell takes its pieces, by its column and row.
using Flow = char (*)(int x, int y);
// Plain flow from above is listed twice to make it likelier. The last one is a serpentine over
// nine columns: even rows take from the left, odd rows from the right, and each row's first cell
// in that direction takes from above.
constexpr Flow kFlows[] = {
    [](int, int) { return 'U'; },
    [](int, int) { return 'U'; },
    [](int, int) { return 'D'; },
    [](int, int) { return 'L'; },
    [](int, int) { return 'R'; },
    [](int x, int) { return x % 2 ? 'U' : 'D'; },
    [](int x, int) { return x < 4 ? 'L' : 'R'; },
    [](int x, int y) { return x < y ? 'R' : 'U'; },
    [](int x, int y) { return x == (y % 2 ? 8 : 0) ? 'U' : "LR"[y % 2]; },
};

// Names the fields of `Stage` that steer one sort of piece. `columns` and `least` may be null; the
// other three are used unasked and must be set.
struct SpawnRule {
    std::vector<bool> Stage::*columns;
    int Stage::*least;
    int Stage::*most;
    int Stage::*interval;
    int Stage::*count;
};

// clang-format off
constexpr SpawnRule kSpawnRules[] = {
    {nullptr, nullptr, &Stage::Bear_MaxExist, &Stage::Bear_Interval, &Stage::Bear_SpawnCnt},
    {&Stage::foodSpawnLine, nullptr, &Stage::food_MaxExist, &Stage::food_Interval, &Stage::food_SpawnCnt},
    {&Stage::SpiralSpawnLine, &Stage::Spiral_MinExist, &Stage::Spiral_MaxExist, &Stage::Spiral_Interval,
     &Stage::Spiral_SpawnCnt},
    {&Stage::DonutSpawnLine, &Stage::Donut_MinExist, &Stage::Donut_MaxExist, &Stage::Donut_Interval,
     &Stage::Donut_SpawnCnt},
    {&Stage::TimeBombSpawnLine, &Stage::TimeBomb_MinExist, &Stage::TimeBomb_MaxExist, &Stage::TimeBomb_Interval,
     &Stage::TimeBomb_SpawnCnt},
    {&Stage::MysterySpawnLine, &Stage::Mystery_MinExist, &Stage::Mystery_MaxExist, &Stage::Mystery_Interval,
     &Stage::Mystery_SpawnCnt},
    {&Stage::ChameleonSpawnLine, &Stage::Chameleon_MinExist, &Stage::Chameleon_MaxExist, &Stage::Chameleon_Interval,
     &Stage::Chameleon_SpawnCnt},
    {&Stage::KeySpawnLine, &Stage::Key_MinExist, &Stage::Key_MaxExist, &Stage::Key_Interval, &Stage::Key_SpawnCnt},
};
// clang-format on

/// Draws one stage, which may turn out invalid: a warp, say, can close a circle.
class Lottery {
public:
    // The generator is shared with the caller, so the next lottery goes on where this one stopped
    // instead of repeating it.
    explicit Lottery(engine::Random& random) : m_random(random) {}

    Stage DrawSpecials() && {
        // From 100 on each cell gets a special piece, which happens in 40 of the 110 possible
        // draws.
        const int share = m_random.Range(30, 140);
        for (std::string& cell : m_cells) cell = Chance(share) ? m_random.Pick(kSpecials) : "?";
        Stage stage = Assemble();
        DrawColors(stage);
        stage.limit_Move = 8;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, m_random.Range(1, 80)}};
        return stage;
    }

    Stage DrawMixed() && {
        m_clutter = m_random.Range(3, 22);
        // The groups come before the single cells, because they need empty ones.
        for (int belt = m_random.Range(0, 3); belt > 0; --belt) PlaceBelt(belt);
        while (Chance(30)) PlaceQuarters("Cake", 3);
        while (Chance(25)) PlaceQuarters("JewelTree", 1);
        while (Chance(30)) PlaceStele();
        for (std::string& cell : m_cells) {
            if (cell.empty()) cell = DrawCell();
        }
        // Warps and flow add to a cell's text. Any earlier, they would make an empty cell look
        // taken, and it would not be filled.
        for (int warp = m_random.Range(0, 4); warp > 0; --warp) PlaceWarp(warp);
        DrawFlow();

        Stage stage = Assemble();
        DrawColors(stage);
        DrawGoals(stage);
        DrawSpawnRules(stage);
        DrawGifts(stage);
        stage.limit_Move = 15;
        return stage;
    }

private:
    // Never true at 0 or less, always at 100 or more.
    bool Chance(int percent) { return m_random.Range(0, 100) < percent; }

    Stage Assemble() {
        Rows rows(MatchDefine::MaxY);
        for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
            for (char& letter : m_cells[cell]) {
                // Drawn anew for each sign, so `+Wafer%+Bread%` may become `+Wafer1+Bread3`. This
                // changes the cells themselves, which is one reason why a lottery serves for a
                // single stage.
                if (letter == '%') letter = "123"[m_random.Range(0, 3)];
            }
            rows[PointOf(cell).y] += m_cells[cell] + " ";
        }
        return StageFromRows(rows);
    }

    // The board

    std::string DrawPiece() {
        if (Chance(m_clutter)) return m_random.Pick(kObstaclePieces);
        // At a clutter of 20, 20 cells in 100 get an obstacle and a tenth of the other 80 a
        // special piece, which leaves 72 plain.
        return Chance(m_clutter / 2) ? m_random.Pick(kSpecials) : "?";
    }

    std::string DrawCell() {
        if (Chance(m_clutter)) return m_random.Pick(kBlocks);
        // The division drops the remainder, so a clutter of 3 gives no creators at all.
        if (Chance(m_clutter / 4)) return fmt::format("+Creator_{}-1", m_random.Pick(kCreators));
        std::string cell = DrawPiece();
        if (Chance(2 * m_clutter)) cell += m_random.Pick(kFloors);
        if (Chance(m_clutter / 2) && cell.front() != '_') cell += m_random.Pick(kCages);
        if (Chance(m_clutter)) cell += m_random.Pick(kEdges);
        return cell;
    }

    // `kNowhere` is tested first, as it is no index.
    bool IsFree(int cell) const { return cell != kNowhere && m_cells[cell].empty(); }

    /// The cells of a rectangle somewhere, row by row; none when one of them is taken.
    std::vector<int> FindRoom(Point size) {
        const int corner = m_random.Range(0, MatchDefine::kCellCount);
        std::vector<int> cells;
        for (int i = 0; i < size.x * size.y; ++i) {
            cells.push_back(Shifted(corner, {i % size.x, i / size.x}));
            // One taken cell, or one beyond the edge, gives up the whole rectangle. The callers
            // then loop over nothing, so groups are placed whole or not at all.
            if (!IsFree(cells.back())) return {};
        }
        return cells;
    }

    /// The belt wanders over free cells, and now and then comes round to its start.
    void PlaceBelt(int number) {
        // Sides are counted on past 3 and brought back here.
        const auto nameOf = [](int side) { return EnumName(static_cast<ConveyerBeltDir>(side % 4)); };
        int cell = m_random.Range(0, MatchDefine::kCellCount);
        int heading = m_random.Range(0, 4);
        // With two free cells and a length of at least 2, the start is never the end as well.
        if (!IsFree(cell) || !IsFree(Shifted(cell, kBeltSteps[heading]))) return;
        const int turns = m_random.Range(0, 70);
        const int length = m_random.Range(2, 12);
        // One to three sides on from the heading, so the belt does not enter its first cell from
        // where it leaves.
        for (int step = 0, from = heading + 1 + m_random.Range(0, 3);; ++step) {
            const int next = Shifted(cell, kBeltSteps[heading]);
            // The belt's own cells are no longer free either, so it also ends on meeting itself.
            const bool isEnd = step + 1 == length || !IsFree(next);
            const char* place = step == 0 ? "Start" : isEnd ? "End" : "Mid";
            m_cells[cell] =
                fmt::format("{}+Conveyer-1({},{},{})={}", DrawPiece(), place, nameOf(from), nameOf(heading), number);
            if (isEnd) return;
            cell = next;
            // The next cell is entered from the side opposite to the heading. This must be set
            // before the turn, which changes the way out of that cell but not the way in.
            from = heading + 2;
            // Turns go one way round, which is how a belt can close a ring.
            if (Chance(turns)) heading = (heading + 1) % 4;
        }
    }

    void PlaceQuarters(const char* name, int defence) {
        char quarter = 'A';
        // The letters A to D follow the order of `FindRoom`, row by row.
        for (const int cell : FindRoom({2, 2})) m_cells[cell] = fmt::format("+{}_{}{}", name, quarter++, defence);
    }

    void PlaceStele() {
        constexpr std::array<Point, 5> kSizes{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
        const int size = m_random.Range(0, 5);
        const std::vector<int> cells = FindRoom(kSizes[size]);
        for (const int cell : cells) {
            // The number after `Stele` is the place in `kSizes`, from 1. The cells of one group
            // share the index of their first cell, which tells groups apart.
            m_cells[cell] = fmt::format("{}+Stele{}={}+Stele_Hide%", DrawPiece(), size + 1, cells.front());
        }
    }

    void PlaceWarp(int number) {
        std::string& entrance = m_random.Pick(m_cells);
        std::string& exit = m_random.Pick(m_cells);
        const auto cannotTake = [](const std::string& cell, const char* end) {
            return cell == "." || cell.find(end) != cell.npos;
        };
        // A cell takes at most one entrance and one exit, though it may have both. A draw that
        // does not fit is dropped, so there may be fewer warps than drawn.
        if (cannotTake(entrance, "Warp_In") || cannotTake(exit, "Warp_Out")) return;
        entrance += fmt::format("+Warp_In-1={}", number);
        exit += fmt::format("+Warp_Out-1={}", number);
    }

    void DrawFlow() {
        const Flow flow = m_random.Pick(kFlows);
        const int forks = m_random.CoinFlip() ? 4 : 0;
        for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
            const char side = flow(PointOf(cell).x, PointOf(cell).y);
            m_cells[cell] += {'/', side};
            // A fork adds a second side across the first: a cell fed from above or below also gets
            // left or right.
            if (Chance(forks)) m_cells[cell] += (side == 'U' || side == 'D' ? "LR" : "UD")[m_random.CoinFlip()];
        }
    }

    // The rules

    void DrawColors(Stage& stage) {
        // Red stays, for the goals and layers that name a colour.
        for (int i = m_random.Range(0, 3); i > 0; --i)
            stage.appearColor[m_random.Range(1, MatchDefine::MaxColor)] = false;
    }

    void DrawGoals(Stage& stage) {
        using enum MissionKind;
        stage.isOrderSMission = stage.isWaferMission = stage.isFoodMission = stage.isBearMission = true;
        stage.isIceCreamMission = stage.isJamMission = true;
        // One stage in three is soon won, for the sake of the bonus time.
        stage.missionInfo = {{MissionType::OrderN, Red, m_random.Range(1, 30)}};
        if (Chance(33)) return;
        for (const MissionKind kind :
             {m_random.CoinFlip() ? Bear : Jam,
              MissionKind{m_random.Range(static_cast<int>(StrawberryCake), static_cast<int>(Bear))},
              MissionKind{m_random.Range(static_cast<int>(Yellow), static_cast<int>(Stele))}}) {
            // Each of the three kinds joins with a chance of 70 in 100. The last range overlaps
            // the others, so a kind can come up twice.
            if (Chance(70)) stage.missionInfo.push_back({MissionTypeOf(kind).value(), kind, m_random.Range(1, 6)});
        }
    }

    void DrawSpawnRules(Stage& stage) {
        const auto drawLines = [this](std::vector<bool>& lines, int percent) {
            // `std::vector<bool>` hands out temporary proxies, to which a plain `auto&` would not
            // bind.
            for (auto&& line : lines) line = Chance(percent);
        };
        if (Chance(20)) drawLines(stage.defaultSpawnLine, 70);
        if (Chance(10)) drawLines(stage.defaultSpawnLineY, 70);
        for (const SpawnRule& rule : kSpawnRules) {
            // A rule passed over leaves its fields as the stage came from `Assemble`.
            if (!Chance(40)) continue;
            if (rule.columns) drawLines(stage.*rule.columns, 60);
            if (rule.least) stage.*rule.least = m_random.Range(0, 3);
            stage.*rule.most = m_random.Range(0, 7);
            stage.*rule.interval = m_random.Range(0, 4);
            stage.*rule.count = m_random.Range(0, 4);
        }
        stage.TimeBomb_FirstCount = m_random.Range(3, 25);
        stage.IceCream_Interval = m_random.Range(0, 4);
        stage.IceCreamCreator_Interval = m_random.Range(0, 4);
    }

    void DrawGifts(Stage& stage) {
        stage.Mystery_SettingType = static_cast<MysterySettingType>(m_random.Range(0, 10));
        stage.S_Tree_SettingType = static_cast<S_TreeSettingType>(m_random.Range(0, 5));
        for (ItemType& gift : stage.JewelTreeItem)
            gift = ItemType{m_random.Range(0, static_cast<int>(ItemType::CondItem_Last))};
    }

    engine::Random& m_random;
    // An empty string marks a free cell, so whatever is placed must leave some text.
    std::array<std::string, MatchDefine::kCellCount> m_cells;
    int m_clutter = 0;  ///< Of a hundred cells, about so many get each sort of obstacle.
};

}  // namespace

Stage RandomStage(StageKind kind, std::uint64_t seed) {
    // Not the draws that the game makes from the same seed.
    engine::Random random(engine::Random(seed).Next());
    // A rejected stage has used up some draws, so the next attempt is a different one. The number
    // of attempts has no limit.
    while (true) {
        Stage stage = kind == StageKind::Mixed ? Lottery(random).DrawMixed() : Lottery(random).DrawSpecials();
        if (FindStageFaults(stage, "").empty()) return stage;
    }
}

}  // namespace playtest
