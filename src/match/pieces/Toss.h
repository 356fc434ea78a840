#pragma once

#include "frame/Engine.h"

class Board;
class Item;

/// The flight of a loose piece onto a cell: in an arc, swelling on the way up, with its shadow below it.
struct Toss {
    /// From a cell to where such pieces fly, in front of every layer.
    static constexpr Vec3 kLift{0, 0, -1};

    /// The tween belongs to the cell. When it ends the shadow is gone, and the piece is the caller's to give back.
    Tween Start(Item& piece, Board& target) const;

    float height = 2;  ///< World units.
    float peakSize = 1.5f;
    float endSize = 1;
};
