#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace playtest {

struct AlterOrder {
    int files = 100;
    std::uint64_t seed = 1;  ///< Decides the files and the seeds they are played on.
    int jobs = 1;
    /// Where each faulty file is written, as alter-SEED-N.txt; empty for nowhere.
    std::filesystem::path keepFolder;
};

/// Makes the altered stages that `AlterStages` gives for the order, checks each as `check` does, and has the bot play
/// each that passes on two seeds, as `stage FILE` and `autoplay` would. A fault is a check that crashes, a file that
/// the check refuses but the game starts, and a play that the game will not start, that crashes, stalls or breaks an
/// invariant, or that is won or lost before its first move. Writes a line for each fault to `faults`, naming the file,
/// its alteration and the seed, and a line of JSON for the run to `output`. True when there is no fault.
bool ReportAlterations(const AlterOrder& order, std::ostream& output, std::ostream& faults);

}  // namespace playtest
