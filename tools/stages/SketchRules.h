#pragma once

#include "stages/Sketch.h"

namespace stages {

/// Five colours, 25 moves and no goal.
void SetDefaultRules(Stage& stage);

/// Applies one line of a sketch, such as "goals wafer red:30", to a stage whose board has been drawn.
void ApplyRule(Stage& stage, const std::string& rule, const Words& words);

}  // namespace stages
