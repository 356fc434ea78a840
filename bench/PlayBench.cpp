#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Scene.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "platform/Log.h"
#include "playtest/BoardText.h"
#include "playtest/Driver.h"
#include "playtest/Trials.h"
#include "support/MixedStage.h"

namespace {

Stage PlainStage() {
    Stage stage = playtest::StageFromRows(playtest::Rows(MatchDefine::MaxY, "? ? ? ? ? ? ? ? ?"));
    stage.appearColor[static_cast<int>(ColorType::PURPLE) - 1] = false;
    return stage;
}

/// Whole plays from the launch on, invariants included. `timesRealTime` is game time over processor time.
void BotPlays(benchmark::State& state, Stage (*make)()) {
    platform::isLogQuiet = true;
    playtest::Trial trial{.record = std::make_shared<Stage>(make())};
    double gameSeconds = 0;
    for (auto _ : state) {
        const playtest::Outcome outcome = playtest::Play(trial);
        if (outcome.IsFault()) return state.SkipWithError(outcome.fault.c_str());
        gameSeconds += static_cast<double>(outcome.frames) / engine::kStepsPerSecond;
        ++trial.seed;
    }
    state.counters["timesRealTime"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK_CAPTURE(BotPlays, plain, PlainStage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BotPlays, mixed, MixedStage)->Unit(benchmark::kMillisecond);

/// The same five moves and their cascades on a full board that refills, from the same dice, with the stage started
/// again for each round. The first round fills the pools; `sceneObjectsMade` by the moves of the later rounds must be
/// 0, since every piece, burst, score text and goal icon comes back from a pool. A stage start itself makes its edge
/// masks anew and is not counted.
void CascadesOnWarmPools(benchmark::State& state) {
    platform::isLogQuiet = true;
    playtest::Driver game;
    Stage stage = PlainStage();
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 1000}};
    game.FinishStartUp();  // which draws from the rules' dice too
    int made = 0;
    const auto playRound = [&]() -> bool {
        engine::RulesRandom() = engine::Random(5);
        game.StartStage(stage);
        const int before = engine::CurrentScene().NodesCreated();
        MatchManager& match = *MatchManager::Instance();
        for (int move = 0; move < 5; ++move) {
            match.m_HintBoard = 0;
            SQR_DIR side = SQR_DIR::NONE;
            const std::vector<Board*>& cells = match.GetHintBoard(side);
            if (cells.empty()) return false;
            const Board& from = *cells.back();
            game.Swap(from.X(), from.Y(), from[side]->X(), from[side]->Y());
            game.Settle();
        }
        made += engine::CurrentScene().NodesCreated() - before;
        return true;
    };
    if (!playRound()) return state.SkipWithError("no move to play");

    made = 0;
    for (auto _ : state) {
        if (!playRound()) return state.SkipWithError("no move to play");
    }
    state.counters["sceneObjectsMade"] = made;
}
BENCHMARK(CascadesOnWarmPools)->Unit(benchmark::kMillisecond);

/// Every cell's matches on a board full of them, then the search for a move. `allocations` must be 0.
void FindMatchesOnTheWholeBoard(benchmark::State& state) {
    platform::isLogQuiet = true;
    playtest::Driver game;
    game.StartStage(PlainStage());
    MatchManager& match = *MatchManager::Instance();
    for (Board* cell : match.m_ListBoard) cell->m_item->SetColor(cell->X() < 5 ? ColorType::RED : ColorType::BLUE);
    const auto search = [&] {
        for (Board* cell : match.m_ListBoard) benchmark::DoNotOptimize(cell->FindMatchesAround().size());
        benchmark::DoNotOptimize(match.ShufflingCheck());
    };
    search();

    std::int64_t made = 0;
    for (auto _ : state) {
        const std::int64_t before = CountAllocations();
        search();
        made += CountAllocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(FindMatchesOnTheWholeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
