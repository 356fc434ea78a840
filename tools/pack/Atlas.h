#pragma once

#include "pack/Sheet.h"

namespace pack {

/// Pixels kept around each sprite on a page, filled with copies of its edge.
constexpr int kSpriteMargin = 2;

struct Placement {
    Sprite sprite;
    int x = 0;  ///< of the sprite itself, in pixels from the page's top left
    int y = 0;
};

/// One texture of an atlas, no larger than its sprites need.
struct Page {
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

/// Spreads sprites over pages named "<atlas>-0.png" and up. Very large sprites each get a page to themselves, so that
/// the game can load backgrounds one at a time.
std::vector<Page> LayOutAtlas(const std::string& atlas, const std::vector<Sprite>& sprites);

}  // namespace pack
