#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Engine.h"

class Comp;

/// What the level editor's palette offers.
namespace editor_parts {

struct PaletteEntry {
    std::string label;  ///< Also the name of its button.
    std::string sprite;
    std::function<Comp&(Node&)> add;
    Color tint = engine::kWhite;
};

struct PaletteGroup {
    std::string label;  ///< Also the name of its button.
    std::vector<PaletteEntry> entries;
};

struct PaletteSection {
    std::string heading;
    std::vector<PaletteGroup> groups;
};

std::vector<PaletteSection> PaletteSections();

}  // namespace editor_parts
