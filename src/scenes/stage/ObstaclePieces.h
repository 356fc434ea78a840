#pragma once

#include "frame/Engine.h"

class Item;

/// The looks of the pieces that stand in the way or serve a goal.
namespace obstacle_pieces {

Item& BuildDonut(Node& node);
Item& BuildSpiral(Node& node);
Item& BuildKey(Node& node);
Item& BuildChameleon(Node& node);
Item& BuildTimeBomb(Node& node);
/// `number` is 1 to 6.
Item& BuildFood(Node& node, int number);
template <int number>
Item& BuildFood(Node& node) {
    return BuildFood(node, number);
}

// Cut-out figures (JellyFigures.cpp)

Item& BuildJellyBear(Node& node);
Item& BuildJellyMon(Node& node);

}  // namespace obstacle_pieces
