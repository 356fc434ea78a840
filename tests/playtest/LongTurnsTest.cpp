#include <gmock/gmock.h>

#include "match/DropCycles.h"
#include "match/StageRanges.h"
#include "playtest/BoardText.h"
#include "playtest/Driver.h"
#include "playtest/Trials.h"

// The most that the check lets come in one move, and the most moves, still end every turn well before the tools count
// the game as hung.
namespace {

using namespace playtest;

constexpr std::int64_t kPatienceFrames = static_cast<std::int64_t>(Driver::kPatience * engine::kStepsPerSecond);

Stage OpenBoard(const Rows& rows) {
    Stage stage = StageFromRows(rows);
    stage.appearColor = {true, true, true, true, false, false};
    stage.limit_Move = 12;
    return stage;
}

TEST(LongTurns, TheWidestSpawnsAndMovesThatTheCheckPassesEndEachTurnInTime) {
    const Rows full(MatchDefine::MaxY, "? ? ? ? ? ? ? ? ?");
    const struct {
        const char* what;
        Stage stage;
        std::int64_t leastTurn;  ///< Frames that the longest turn takes at least, so that it is really measured.
    } cases[] = {
        {"special mystery pieces at their most",
         [&] {
             Stage s = OpenBoard(full);
             s.MysterySpawnLine.assign(MatchDefine::MaxX, true),
                 s.Mystery_SettingType = MysterySettingType::Mystery_Special;
             s.Mystery_MinExist = kMostMysteryMinimum, s.Mystery_MaxExist = 81,
             s.Mystery_SpawnCnt = kMostMysteriesAMove;
             s.Mystery_Interval = 0;
             return s;
         }(),
         60},
        {"food at its most, coming down one column to one exit",
         [&] {
             Rows rows = full;
             rows.back() = "?+FoodArrive ? ? ? ? ? ? ? ?";
             Stage s = OpenBoard(rows);
             s.isFoodMission = true, s.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 999}};
             s.foodSpawnLine[0] = true, s.food_MaxExist = 81, s.food_SpawnCnt = kMostFoodAMove;
             return s;
         }(),
         // Each food is taken half a second after it reaches the exit.
         kMostFoodAMove * engine::kStepsPerSecond / 2},
        {"the longest chain of refills, with mystery pieces and food at their most",
         [&] {
             // Warps lead from the foot of each column to the top of the next, so that every piece of the board comes
             // in at the top left.
             Rows rows(kLongestRefillChain / 3, "? ? ?");
             rows.front() = "? ?+Warp_Out=1 ?+Warp_Out=2";
             rows.back() = "?+Warp_In=1 ?+Warp_In=2 ?+FoodArrive";
             Stage s = OpenBoard(rows);
             s.defaultSpawnLine.assign(MatchDefine::MaxX, false), s.defaultSpawnLine[0] = true;
             EXPECT_EQ(LongestRefillChain(s).cells, kLongestRefillChain);
             s.MysterySpawnLine.assign(MatchDefine::MaxX, true),
                 s.Mystery_SettingType = MysterySettingType::Mystery_Special;
             s.Mystery_MinExist = kMostMysteryMinimum, s.Mystery_MaxExist = 81,
             s.Mystery_SpawnCnt = kMostMysteriesAMove;
             s.isFoodMission = true, s.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 999}};
             s.foodSpawnLine[0] = true, s.food_MaxExist = 81, s.food_SpawnCnt = kMostFoodAMove;
             return s;
         }(),
         60},
        {"the most moves, spent in bonus time where spirals leave one plain piece at a time",
         [&] {
             Stage s = OpenBoard(Rows(3, "? ? ?"));
             s.missionInfo.clear(), s.limit_Move = static_cast<int>(kMoves.most);
             s.SpiralSpawnLine.assign(MatchDefine::MaxX, true), s.Spiral_MinExist = 8, s.Spiral_MaxExist = 81;
             return s;
         }(),
         // A bonus piece comes every 0.1 s at the soonest.
         kMoves.most * engine::kStepsPerSecond / 10},
    };
    std::vector<Trial> trials;
    for (const auto& [what, stage, leastTurn] : cases) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            trials.push_back({.record = std::make_shared<Stage>(stage), .seed = seed});
        }
    }
    std::size_t played = 0;
    PlayAll(trials, 2, [&](const Trial& trial, const Outcome& outcome) {
        const auto& [what, stage, leastTurn] = cases[played++ / 4];
        SCOPED_TRACE(testing::Message() << what << ", seed " << trial.seed);
        EXPECT_FALSE(outcome.IsFault()) << outcome.fault;
        EXPECT_GE(outcome.longestTurn, leastTurn);
        EXPECT_LT(outcome.longestTurn, kPatienceFrames);
    });
}

}  // namespace
