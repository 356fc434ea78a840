#pragma once

#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

/// `None` becomes any of the six colours, for looks only; every other value stays.
inline ColorType AnyColorForNone(ColorType color) {
    return color == ColorType::None ? static_cast<ColorType>(LooksRandom().Range(1, 7)) : color;
}

/// The entry of a list that runs from `RED` to `ORANGE`: any for `None`, and null for a value that is no colour.
inline const Sprite* SpriteOfColor(const std::vector<const Sprite*>& sprites, ColorType color) {
    const int index = static_cast<int>(AnyColorForNone(color)) - 1;
    return color <= ColorType::ORANGE && index < std::ssize(sprites) ? sprites[index] : nullptr;
}
