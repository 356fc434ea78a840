#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "stages/StageSet.h"

namespace stages {

using Words = std::vector<std::string>;

/// Expands the sketches of a file; docs/stages.md describes them. The goals that the game counts on the board are left
/// at 0. Throws `std::invalid_argument`, naming the stage, for what cannot be read.
StageSet ReadSketches(std::istream& input);

/// The match of a whole word with a regular expression: the word, then its groups. Throws when it does not match.
Words Parse(const std::string& word, const std::string& pattern);

}  // namespace stages
