#pragma once

#include <string>
#include <vector>

#include "match/Stage.h"

// Boards as rows of text. A row is its cells with spaces between them; a cell is a piece, then its layers from the
// bottom up, then the sides it takes pieces from.
//
//   piece    R Y G B P O    a plain piece; ? is one of a random colour
//            R- R| Rx       line pieces: row, column, diagonals
//            R* Rf @        bomb, butterfly, rainbow
//            R:Key :Donut   any other kind, with or without a colour
//            _              none; may be left out before a layer
//            . #            the cell is a hole; a fixed block
//   layer    +Bread2        its type and its defence, which is 1 unless given
//            +Warp_In=3     with a value
//            +Conveyer(Start,Left,Right)=1   a belt: the cell's place in it, the sides in and out, the belt's number
//   sides    /L /UR /U!     U unless given; ! makes the cell a drop start
//
// A name may be shortened and its case ignored, as long as only one fits: "G+wafer2+lolly/L".
namespace playtest {

using Rows = std::vector<std::string>;

/// The enumerator whose name is `name` or alone begins with it, in any case. Throws `std::invalid_argument` otherwise.
int ValueOfShortName(EnumTable table, const std::string& name);

template <NamedEnum T>
T FromShortName(const std::string& name) {
    return static_cast<T>(ValueOfShortName(NamesOf(T{}), name));
}

/// A stage with those cells in its top left corner and holes elsewhere. All six colours are in play, plain pieces
/// refill every column, and there are 30 moves for a goal of 999 orange pieces.
/// Throws `std::invalid_argument` for a cell that cannot be read.
Stage StageFromRows(const Rows& rows);

/// The pieces and the layer stacks of the running stage, without the holes to the right of and below its last cells.
/// Layers have their whole names, and their defence unless it is 1 or less.
Rows BoardAsRows();

}  // namespace playtest
