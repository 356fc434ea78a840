// Stages that nobody would design, in which every mechanic meets every other.

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "match/DropCycles.h"
#include "playtest/BoardText.h"
#include "playtest/Trials.h"

namespace {

using namespace playtest;

constexpr const char* kPieces[] = {"?-",          "?|",         "?x",      "?*",           "?f",         "@",
                                   ":Ghost",      ":Donut",     ":Spiral", "?:JellyBear",  "?:TimeBomb", "?:Mystery",
                                   "?:Chameleon", "?:JellyMon", "?:Key",   ":Misson_Food1"};
constexpr const char* kFloors[] = {"+wafer1",      "+wafer3",       "+jam-1",           "+magic-1",
                                   "+stele_hide2", "+foodarrive-1", "+jellybearstart-1"};
constexpr const char* kCages[] = {"+lolly1", "+lolly2", "+ice_cage1", "+ice_cage2", "+bottle1"};
constexpr const char* kBlocks[] = {".",
                                   ".",
                                   "#",
                                   "+bread1",
                                   "+bread3",
                                   "+cracker7",
                                   "+ring7",
                                   "+s_tree1",
                                   "+icecream_block1",
                                   "+icecream_creator-1",
                                   "+creator_empty-1",
                                   "+creator_food_timebomb-1",
                                   "+creator_sprial-1",
                                   "+creator_key-1"};

/// Draws a stage in the notation of BoardText.h.
class StageLottery {
public:
    explicit StageLottery(std::uint64_t seed) : m_random(seed) {}

    Stage Draw() && {
        for (int i = m_random.Range(0, 3); i > 0; --i) PlaceBelt(i);
        if (Chance(30)) PlaceQuarters("cake", 3);
        if (Chance(30)) PlaceQuarters("jeweltree", 1);
        if (Chance(30)) PlaceStele();
        const int flow = m_random.Range(0, 4);
        for (int i = m_random.Range(0, 3); i > 0; --i) PlaceWarp(i);

        const int clutter = m_random.Range(4, 22);
        Rows rows(MatchDefine::MaxY);
        for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
            if (m_cells[cell].empty()) m_cells[cell] = DrawCell(clutter);
            // Every second source is to the same side, so that no flow runs in a circle.
            const std::string sides = std::string(1, "UDLR"[flow]) + (Chance(4) ? (flow < 2 ? "L" : "U") : "");
            rows[cell / MatchDefine::MaxX] += m_cells[cell] + "/" + sides + " ";
        }
        Stage stage = StageFromRows(rows);
        DrawRules(stage);
        return stage;
    }

private:
    bool Chance(int percent) { return m_random.Range(0, 100) < percent; }

    std::string DrawPiece(int clutter) { return Chance(clutter) ? m_random.Pick(kPieces) : "?"; }

    std::string DrawCell(int clutter) {
        if (Chance(clutter)) return m_random.Pick(kBlocks);
        std::string cell = DrawPiece(clutter);
        if (Chance(2 * clutter)) cell += m_random.Pick(kFloors);
        if (Chance(clutter / 2)) cell += m_random.Pick(kCages);
        return cell;
    }

    /// The cells of a rectangle somewhere, row by row; none when one of them is taken.
    std::vector<int> FindRoom(int width, int height) {
        const int left = m_random.Range(0, MatchDefine::MaxX - width + 1);
        const int top = m_random.Range(0, MatchDefine::MaxY - height + 1);
        std::vector<int> cells;
        for (int i = 0; i < width * height; ++i) {
            cells.push_back(left + i % width + MatchDefine::MaxX * (top + i / width));
            if (!m_cells[cells.back()].empty()) return {};
        }
        return cells;
    }

    void PlaceBelt(int number) {
        const int length = m_random.Range(3, 8);
        const bool isRow = m_random.CoinFlip();
        const std::vector<int> cells = isRow ? FindRoom(length, 1) : FindRoom(1, length);
        for (const int cell : cells) {
            const char* place = cell == cells.front() ? "Start" : cell == cells.back() ? "End" : "Mid";
            m_cells[cell] = fmt::format("{}+conveyer-1({},{})={}", DrawPiece(20), place,
                                        isRow ? "Left,Right" : "Top,Bottom", number);
        }
    }

    void PlaceQuarters(const char* name, int defence) {
        char quarter = 'a';
        for (const int cell : FindRoom(2, 2)) m_cells[cell] = fmt::format("+{}_{}{}", name, quarter++, defence);
    }

    void PlaceStele() {
        const std::vector<int> cells = FindRoom(2, 2);
        for (const int cell : cells) m_cells[cell] = fmt::format("?+stele3={}+stele_hide1", cells.front());
    }

    void PlaceWarp(int number) {
        const std::vector<int> entrance = FindRoom(1, 1);
        const std::vector<int> exit = FindRoom(1, 1);
        if (entrance.empty() || exit.empty() || entrance == exit) return;
        m_cells[entrance[0]] = fmt::format("?+warp_in-1={}", number);
        m_cells[exit[0]] = fmt::format("?+warp_out-1={}", number);
    }

    void DrawRules(Stage& stage) {
        stage.limit_Move = 15;
        stage.appearColor[2] = m_random.CoinFlip();
        stage.appearColor[3] = m_random.CoinFlip();
        stage.isFoodMission = stage.isBearMission = true;
        stage.missionInfo[0].count = m_random.Range(5, 60);
        const int others = m_random.Range(0, 3);
        stage.missionInfo.push_back({MissionType::Food, MissionKind::StrawberryCake, others});
        stage.missionInfo.push_back({MissionType::Bear, MissionKind::Bear, others});
        for (std::vector<bool>* line : {&stage.foodSpawnLine, &stage.SpiralSpawnLine, &stage.DonutSpawnLine,
                                        &stage.TimeBombSpawnLine, &stage.MysterySpawnLine, &stage.ChameleonSpawnLine}) {
            line->assign(MatchDefine::MaxX, Chance(30));
        }
        stage.food_MaxExist = stage.Spiral_MaxExist = stage.Donut_MaxExist = stage.TimeBomb_MaxExist =
            stage.Mystery_MaxExist = stage.Chameleon_MaxExist = stage.Key_MaxExist = stage.Bear_MaxExist = 4;
        stage.food_SpawnCnt = stage.Spiral_SpawnCnt = stage.Donut_SpawnCnt = stage.TimeBomb_SpawnCnt =
            stage.Mystery_SpawnCnt = stage.Chameleon_SpawnCnt = stage.Key_SpawnCnt = stage.Bear_SpawnCnt = 1;
    }

    engine::Random m_random;
    std::string m_cells[MatchDefine::kCellCount];
};

/// RANDOM_STAGES in the environment asks for more of them.
TEST(RandomStages, NeitherStallNorBreakAnInvariant) {
    const char* asked = std::getenv("RANDOM_STAGES");
    const std::uint64_t count = asked ? std::stoul(asked) : 60;
    std::vector<Trial> trials;
    for (std::uint64_t seed = 1; seed <= count; ++seed) {
        const Stage stage = StageLottery(seed).Draw();
        if (FindDropCycle(stage)) continue;  // a warp has closed a circle
        trials.push_back({.record = std::make_shared<Stage>(stage), .seed = seed, .style = Bot::Style::Random});
    }
    PlayAll(trials, 2, [](const Trial& trial, const Outcome& outcome) {
        EXPECT_FALSE(outcome.IsFault()) << "seed " << trial.seed << ", after " << outcome.movesUsed
                                        << " moves: " << outcome.fault;
    });
}

}  // namespace
