#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "match/Stage.h"

namespace playtest {

/// Reads a plain JSON stage file. Throws `std::runtime_error`, naming it, when it is missing or malformed.
Stage ReadStageFile(const std::filesystem::path& file);

/// Throws `InvalidStage` with what `CheckStageFiles` writes of the stage. A driver must be running, for the weight
/// tables.
void ValidateAsChecked(const Stage& stage, const std::string& file);

/// Writes a line for each fault of each file; for a file that has none, a line that says so and an indented line for
/// each remark on its design. True when no file has a fault.
/// A driver must be running, for the weight tables.
bool CheckStageFiles(const std::vector<std::filesystem::path>& files, std::ostream& output);

}  // namespace playtest
