#pragma once

#include "match/MatchTypes.h"

/// The four sides across which a piece can be swapped.
inline constexpr SQR_DIR kSides[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

/// `NONE` for anything but one of the four sides.
constexpr SQR_DIR Opposite(SQR_DIR side) {
    switch (side) {
        case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
        case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
        case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
        case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
        default: return SQR_DIR::NONE;
    }
}
