#pragma once

#include <string_view>
#include <vector>

#include "frame/Engine.h"

class UIMask;

/// What the templates of cells, pieces and layers are put together from.
namespace board_parts {

using Sprites = std::vector<const Sprite*>;

/// "piece_" gives `piece_red` to `piece_orange`.
Sprites PerColor(std::string_view prefix);
/// "panel_bread_" and 3 give `panel_bread_01` to `panel_bread_03`.
Sprites Numbered(std::string_view prefix, int count);

/// A child that shows a sprite. Parts at one depth are drawn in the order in which they were added.
SpriteRenderer& AddPicture(Node& parent, std::string name, const Sprite* sprite = nullptr);
/// Lets the node take touches over the area of a cell.
void AddCellCollider(Node& node);
/// A cell-sized mask on a child, for `Panel::CoverCell` to place. It then lies 0.005 in front of the pieces at rest:
/// a part of a piece must stay behind that, and a piece that has been lifted is not cut.
UIMask& AddCellMask(Node& parent);

}  // namespace board_parts
