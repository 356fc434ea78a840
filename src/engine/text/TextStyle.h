#pragma once

#include "engine/Math.h"

namespace engine {

/// How a text looks. Widths and offsets are ems, so they follow its size.
struct TextStyle {
    /// The em, in the node's units: about 28 on the canvas, about 0.3 on the board.
    float size = 28;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    /// A copy of the outlined text that lies `shadowDrop` lower, in the outline's colour.
    float shadowDrop = 0;
    /// Multiplies the colour towards the foot of each line.
    Color footTint = kWhite;

    constexpr TextStyle Sized(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        return style;
    }
    constexpr TextStyle Colored(Color newColor) const {
        TextStyle style = *this;
        style.color = newColor;
        return style;
    }
};

}  // namespace engine
