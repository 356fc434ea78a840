#pragma once

#include <map>

#include "pack/Files.h"

namespace pack {

/// One colouring of a sheet: the value of each key.
using PaletteRow = std::map<std::string, std::string>;

/// Reads a table whose columns are set apart by spaces and whose first line names the keys.
std::vector<PaletteRow> ReadPalette(const Path& file);

/// `text` with each {key} of the row replaced by its value.
std::string FillPlaceholders(std::string text, const PaletteRow& row);

}  // namespace pack
