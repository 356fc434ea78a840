#pragma once

#include "playtest/BoardView.h"
#include "playtest/Priorities.h"

namespace playtest {

/// What a legal move is worth as far as a player can foresee it: its matches, the special pieces that it makes and sets
/// off, the layers and jam that all this reaches, and where food and special pieces come to lie. Cascades are luck.
float Forecast(const BoardView& view, const Priorities& priorities, const Move& move);

}  // namespace playtest
