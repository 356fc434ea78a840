#include "playtest/BotReport.h"

#include <cmath>
#include <ostream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest/StageFiles.h"
#include "playtest/Trials.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

struct Tally {
    void Add(const Outcome& outcome) {
        using enum Outcome::Ending;
        ++runs;
        wins += outcome.ending == Won;
        stalls += outcome.ending == Stalled || outcome.ending == Broken;
        violations += outcome.ending == Violated;
        frames += outcome.frames;
        seconds += outcome.seconds;
    }

    Json Line(const Json& stage) const {
        return {{"stage", stage},
                {"runs", runs},
                {"wins", wins},
                {"stalls", stalls},
                {"violations", violations},
                {"frames", frames},
                {"seconds", std::round(seconds * 1000) / 1000}};
    }

    int runs = 0;
    int wins = 0;
    int stalls = 0;
    int violations = 0;
    std::int64_t frames = 0;
    double seconds = 0;
};

}  // namespace

bool ReportBotPlays(const BotOrder& order, std::ostream& output, std::ostream& faults) {
    std::vector<Json> names;
    std::vector<Trial> trials;
    const auto addRuns = [&](Json name, Trial trial) {
        names.push_back(std::move(name));
        trial.style = order.isRandom ? Bot::Style::Random : Bot::Style::Greedy;
        for (int run = 0; run < order.runs; ++run) {
            trial.seed = order.seed + run;
            trials.push_back(trial);
        }
    };
    for (const int stage : order.stages) addRuns(stage, {.stage = stage});
    for (const auto& file : order.files)
        addRuns(file.string(), {.record = std::make_shared<Stage>(ReadStageFile(file))});

    bool isSound = true;
    auto name = names.begin();
    Tally tally;
    PlayAll(trials, order.jobs, [&](const Trial& trial, const Outcome& outcome) {
        if (outcome.IsFault()) {
            isSound = false;
            faults << fmt::format("stage {}, seed {}, after {} moves: {}\n", name->dump(), trial.seed,
                                  outcome.movesUsed, outcome.fault);
        }
        tally.Add(outcome);
        if (tally.runs == order.runs) output << std::exchange(tally, {}).Line(*name++).dump() << std::endl;
    });
    return isSound;
}

}  // namespace playtest
