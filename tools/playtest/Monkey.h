#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace playtest {

/// Spends that much game time on random taps, drags, back keys and trips to the background, from a first launch on.
/// Now and then it makes sensible moves, relaunches the game or skips ahead, so as to get everywhere. Answers the
/// screens and windows that it has seen.
///
/// Throws `Failure`, naming the seed, the screen and its last actions, on a stall, a violation, a negative balance or a
/// screen that it cannot leave. It launches a game of its own, so no `Driver` may be running.
std::set<std::string> RunMonkey(double minutes, std::uint64_t seed);

}  // namespace playtest
