#pragma once

#include <cstdint>

#include "match/Stage.h"

namespace playtest {

enum class StageKind {
    Mixed,     ///< Every layer, piece, spawn rule and goal, with belts, warps and flows in all directions.
    Specials,  ///< A full board of special pieces.
};

/// A stage that nobody would design but that passes validation, the same for the same seed.
/// A driver must be running, for the weight tables.
Stage RandomStage(StageKind kind, std::uint64_t seed);

}  // namespace playtest
