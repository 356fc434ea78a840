#pragma once

#include <iosfwd>
#include <string>

namespace stages {

/// An SVG of the win rate by stage beside its target, from the lines that `playtest bot` prints.
std::string PlotWinRates(std::istream& botReport);

}  // namespace stages
