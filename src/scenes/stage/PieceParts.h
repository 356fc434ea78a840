#pragma once

#include "match/pieces/Item.h"
#include "scenes/stage/BoardParts.h"

namespace board_parts {

/// Gives the node what every piece has, and returns the piece. Further parts go below `m_SpriteRender`'s node, which
/// is hidden when the piece bursts. A colourless piece shows the first of its sprites.
template <std::derived_from<Item> Kind>
Kind& AddPiece(Node& node, Sprites sprites) {
    auto& piece = node.SetMaskable(true).Add<Kind>();
    AddCellCollider(node);
    piece.m_Actor = &node.AddChild("Actor");
    piece.m_SpriteRender = &AddPicture(*piece.m_Actor, "Picture", sprites.empty() ? nullptr : sprites.front());
    piece.List_KindSprite = std::move(sprites);
    return piece;
}

}  // namespace board_parts
