#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

/// A shipped stage with a thing or two changed, as a careless designer or a broken editor would leave it: a layer
/// doubled or added on a cell, a number far out of range, a key removed, a colour taken away, an enumerator or the
/// length of a list changed, or what may come or be spent in one move pushed to the check's limits and past them. The
/// changes are made to the JSON itself, so that a removed key is really missing.
struct AlteredStage {
    struct Change {
        int cell = -1;     ///< -1 for a key of the whole stage.
        std::string what;  ///< "IceCream_Block doubled", "limit_Move set to 0".
    };

    int stage = 0;  ///< The shipped stage it was made from.
    std::vector<Change> changes;
    std::string text;  ///< The whole stage file, as JSON.

    /// "stage 206 cell 53: IceCream_Block doubled", with "; " between changes.
    std::string Describe() const;
};

/// The text of each stage in the resources, stage n at index n - 1. A driver must be running.
std::vector<std::string> ShippedStageFiles();

/// The altered stages that `seed` gives, the same for the same seed: the first `count` of an endless row, each made
/// from a shipped stage drawn at random. `shipped` holds the file of stage n at index n - 1.
std::vector<AlteredStage> AlterStages(const std::vector<std::string>& shipped, std::uint64_t seed, int count);

}  // namespace playtest
