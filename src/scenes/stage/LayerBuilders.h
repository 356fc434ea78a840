#pragma once

#include <string_view>

#include "frame/Engine.h"

class Panel;

/// The layers that are more than one picture. Each builder fills the node of a template and returns its layer.
namespace board_parts {

Panel& BuildMagicColor(Node& node);
Panel& BuildBelt(Node& node);
Panel& BuildJam(Node& node);
/// With the sign of what it offers, or of two things: "food", "spiral", "time_bomb" or "key".
Panel& BuildCreator(Node& node, std::string_view offer, std::string_view secondOffer);
Panel& BuildWarpIn(Node& node);
Panel& BuildWarpOut(Node& node);
/// `quarter` is 'a' to 'd'.
Panel& BuildCake(Node& node, char quarter);
Panel& BuildJewelTree(Node& node);

}  // namespace board_parts
