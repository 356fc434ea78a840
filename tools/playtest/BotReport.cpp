/*
 * Expands an order into a list of trials, hands them to PlayAll and sums up the outcomes that come
 * back. Bot plays get one tally and one line for each stage or file, a soak a single tally for the
 * whole order. Faults go to a stream of their own with the seed that repeats them, so the output
 * stays plain JSON lines.
 */
#include "playtest/BotReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frame/data/Json.h"
#include "playtest/Driver.h"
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
        // A play that broke off counts as a stall too. An ending that is neither this, a win nor a
        // violation shows only in the runs, frames and seconds.
        stalls += outcome.ending == Stalled || outcome.ending == Broken;
        violations += outcome.ending == Violated;
        frames += outcome.frames;
        longestTurn = std::max(longestTurn, outcome.longestTurn);
        seconds += outcome.seconds;
    }

    Json Line(const Json& stage, bool showsTurns = false) const {
        Json line = {{"stage", stage},           {"runs", runs},    {"wins", wins}, {"stalls", stalls},
                     {"violations", violations}, {"frames", frames}};
        if (showsTurns) line["longestTurn"] = longestTurn;
        // Keeps three decimals: 1.23456 becomes 1.235.
        line["seconds"] = std::round(seconds * 1000) / 1000;
        return line;
    }

    int runs = 0;
    int wins = 0;
    int stalls = 0;
    int violations = 0;
    std::int64_t frames = 0;
    std::int64_t longestTurn = 0;
    double seconds = 0;
};

void WriteFault(std::ostream& faults, const Json& stage, const Trial& trial, const Outcome& outcome) {
    faults << fmt::format("stage {}, seed {}, after {} moves: {}\n", stage.dump(), trial.seed, outcome.movesUsed,
                          outcome.fault);
}

std::vector<Trial> DrawTrials(const SoakOrder& order) {
    // Not used by name, but its game must stay alive while RandomStage runs. It is gone when this
    // returns, before PlayAll starts on the trials.
    const Driver forItsTables({.firstScene = kMainScene});
    std::vector<Trial> trials;
    // One seed draws the stage and also plays it: seed 5 with 3 runs gives 5, 6 and 7.
    for (std::uint64_t seed = order.seed; std::ssize(trials) < order.runs; ++seed) {
        trials.push_back({.record = std::make_shared<Stage>(RandomStage(order.kind, seed)),
                          .seed = seed,
                          .style = order.style,
                          .meddles = order.meddles});
    }
    return trials;
}

}  // namespace

bool ReportBotPlays(const BotOrder& order, std::ostream& output, std::ostream& faults) {
    std::vector<Json> names;
    std::vector<Trial> trials;
    // Adds one name but `runs` trials: two stages with 3 runs make 2 names and 6 trials. The
    // copies for a file share one Stage through the pointer.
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
            WriteFault(faults, *name, trial, outcome);
        }
        tally.Add(outcome);
        // Finds the end of a stage by counting alone, so outcomes must arrive in the order of the
        // trials. The exchange hands over the full tally and leaves an empty one for the next
        // name.
        if (tally.runs == order.runs)
            output << std::exchange(tally, {}).Line(*name++, order.showsTurns).dump() << std::endl;
    });
    return isSound;
}

bool ReportSoak(const SoakOrder& order, std::ostream& output, std::ostream& faults) {
    const Json name = order.kind == StageKind::Mixed ? "mixed" : "specials";
    Tally tally;
    PlayAll(DrawTrials(order), order.jobs, [&](const Trial& trial, const Outcome& outcome) {
        tally.Add(outcome);
        if (!outcome.IsFault()) return;
        WriteFault(faults, name, trial, outcome);
        if (order.keepFolder.empty()) return;
        const std::filesystem::path file = order.keepFolder / fmt::format("{}.json", trial.seed);
        // A failed write is told in `faults` but does not change the result, which comes from the
        // tally.
        if (!(std::ofstream(file) << json::Write(*trial.record))) faults << "cannot write " << file << '\n';
    });
    output << tally.Line(name).dump() << std::endl;
    return tally.stalls + tally.violations == 0;
}

}  // namespace playtest
