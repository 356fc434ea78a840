#pragma once

#include <filesystem>

#include "stages/StageSet.h"

namespace stages {

/// Writes a PNG with the opening board of each stage as the game draws it, under its number, moves and goals.
void DrawContactSheet(const StageSet& set, const std::filesystem::path& file);

}  // namespace stages
