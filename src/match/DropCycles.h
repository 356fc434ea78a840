#pragma once

#include <optional>

struct Stage;

/// A cell from which the flow of pieces leads back to that cell, on the board as the stage's set-up would build it:
/// following the drop sources in any of each cell's directions, or any of the ways that the refill, the search for
/// drop starts and the test for a last drop go through warps, past holes and up to fixed layers. The lists must have
/// their lengths and every cell a known direction, unless the stage has none and drops from above.
std::optional<int> FindDropCycle(const Stage& stage);
