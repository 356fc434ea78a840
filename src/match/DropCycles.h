#pragma once

#include <optional>

struct Stage;

/// A cell from which the flow of pieces leads back to that cell, on the board as the stage's set-up would build it:
/// following the drop sources in any of each cell's directions, or any of the ways that the refill, the search for
/// drop starts and the test for a last drop go through warps, past holes and up to fixed layers. The lists must have
/// their lengths and every cell a known direction, unless the stage has none and drops from above.
std::optional<int> FindDropCycle(const Stage& stage);

/// The longest way of the flow of pieces: how many cells, each taking its pieces from the one before it, through warps
/// and across holes, lie between a cell and the cell where its pieces come in, both counted, and the cell at its
/// foot. A refill runs the length of it, so it bounds how long each cascade of a move takes. Only for a stage in which
/// `FindDropCycle` finds nothing.
struct RefillChain {
    int cells = 0;
    int foot = -1;
};
RefillChain LongestRefillChain(const Stage& stage);
