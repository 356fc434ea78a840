#pragma once

#include <optional>

struct Stage;

/// A cell from which following the drop sources, in any of each cell's directions and through warps, leads back to
/// that cell. The lists must have their lengths and every cell a direction, unless the stage has none and drops from
/// above.
std::optional<int> FindDropCycle(const Stage& stage);
