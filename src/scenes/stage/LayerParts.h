#pragma once

#include "match/layers/Panel.h"
#include "scenes/stage/BoardParts.h"

namespace board_parts {

/// Gives the node a layer that shows the first of its sprites, and returns the layer. One that a booster can be used
/// on needs `AddCellCollider` too.
template <std::derived_from<Panel> Kind>
Kind& AddLayer(Node& node, Sprites sprites) {
    auto& layer = node.Add<Kind>();
    layer.m_SpriteRender = &AddPicture(node, "Picture", sprites.empty() ? nullptr : sprites.front());
    layer.List_Sprite = std::move(sprites);
    return layer;
}

}  // namespace board_parts
