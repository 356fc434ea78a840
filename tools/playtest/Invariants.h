#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace playtest {

/// A settled board breaks an invariant.
struct Violation : Failure {
    using Failure::Failure;
};

/// What is wrong with the board, were it at rest: a piece off its cell or at the wrong size, a busy flag that is still
/// set, a match that play has left standing, a live count that disagrees with the board, a stray piece on the field.
std::vector<std::string> FindViolations();

/// The same for a board that has just settled, whose last pieces are first given a moment to stop wobbling.
std::vector<std::string> FindLastingViolations(Driver& game);

/// Throws `Violation` for what that finds.
void ExpectNoViolations(Driver& game);

}  // namespace playtest
