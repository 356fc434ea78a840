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

/// Writes a line for each fault of each file, and one for each file that has none. True when no file has any.
/// A driver must be running, for the weight tables.
bool CheckStageFiles(const std::vector<std::filesystem::path>& files, std::ostream& output);

}  // namespace playtest
