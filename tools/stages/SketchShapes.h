#pragma once

#include <vector>

#include "match/Stage.h"

// The layers that span or join several cells. Each function throws `std::invalid_argument` for what does not fit.
namespace stages {

/// A belt along straight lines from corner to corner. It is closed when it ends beside its start.
void LayBelt(Stage& stage, const std::vector<Point>& corners);

/// A stele with its top left cell at `anchor`. Cells without a cover get the thinnest.
void BuryStele(Stage& stage, Point anchor, Point size);

/// Turns layers as they were drawn into what the editor would have written. Blocks of cake and of jewel tree are cut
/// into quarters, warps without a value are paired in reading order, every stack is put in order, and no piece is left
/// in a cell that a layer fills.
void FinishLayers(Stage& stage);

}  // namespace stages
