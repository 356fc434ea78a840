#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "playtest/Bot.h"
#include "playtest/RandomStage.h"

namespace playtest {

struct BotOrder {
    std::vector<int> stages;
    std::vector<std::filesystem::path> files;
    int runs = 1;
    std::uint64_t seed = 1;  ///< Of each stage's first run; the others count on from it.
    int jobs = 1;
    bool isRandom = false;
    /// Each line also gives the most frames that one turn of its plays took to come to rest.
    bool showsTurns = false;
};

/// Has the bot play each stage and each file, and writes a line of JSON for each to `output`. Every play that stalls,
/// breaks an invariant or crashes gets a line in `faults`. True when there is none.
bool ReportBotPlays(const BotOrder& order, std::ostream& output, std::ostream& faults);

struct SoakOrder {
    StageKind kind = StageKind::Mixed;
    int runs = 1;
    std::uint64_t seed = 1;  ///< Of the first run, for both its stage and its play; the others count on from it.
    int jobs = 1;
    Bot::Style style = Bot::Style::Random;
    bool meddles = false;
    /// Where the stage of each faulty play is written, as SEED.json; empty for nowhere.
    std::filesystem::path keepFolder;
};

/// The same with a new random stage for every run, and one line for them all.
bool ReportSoak(const SoakOrder& order, std::ostream& output, std::ostream& faults);

}  // namespace playtest
