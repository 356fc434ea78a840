#pragma once

#include "stages/Sketch.h"

namespace stages {

/// The picture in a sketch, one character for each cell.
struct Drawing {
    /// The words of a row lie on top of one another: the first words make one grid, the second words the next.
    std::vector<Words> rows;
    /// "x" and "y" mirror the grids about their last column and row; "xx" and "yy" repeat that one too.
    Words mirrors;
    /// Characters of the sketch's own, as cells in the notation of playtest/BoardText.h.
    std::map<char, std::string> key;
    /// Where pieces fall in the cells that have no arrow.
    char flow = 'v';
};

/// The cells of the drawing, with their layers as they were named: see `FinishLayers`.
Stage DrawBoard(const Drawing& drawing);

}  // namespace stages
