#pragma once

#include <sstream>

#include "stages/Sketch.h"

/// The stage of a sketch that lacks its first line.
inline Stage Sketched(const std::string& sketch) {
    std::istringstream input("stage 1\n" + sketch);
    return stages::ReadSketches(input).at(1);
}
