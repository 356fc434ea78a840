#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace playtest {

struct BotOrder {
    std::vector<int> stages;
    std::vector<std::filesystem::path> files;
    int runs = 1;
    std::uint64_t seed = 1;  ///< Of each stage's first run; the others count on from it.
    int jobs = 1;
    bool isRandom = false;
};

/// Has the bot play each stage and each file, and writes a line of JSON for each to `output`. Every play that stalls,
/// breaks an invariant or crashes gets a line in `faults`. True when there is none.
bool ReportBotPlays(const BotOrder& order, std::ostream& output, std::ostream& faults);

}  // namespace playtest
