#pragma once

#include <algorithm>
#include <vector>

class Board;

/// Appends the cell unless the list has it already.
inline void AddOnce(std::vector<Board*>& cells, Board* cell) {
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
}
