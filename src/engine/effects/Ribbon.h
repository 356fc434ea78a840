#pragma once

#include <span>

#include "engine/Math.h"

namespace engine {

class Painter;
struct Sprite;

/// A band along a row of points, with a picture stretched over it from left to right.
struct Ribbon {
    const Sprite* sprite = nullptr;
    Rect part{Vec2(0), Vec2(1)};  ///< Of the sprite, 0..1 from its lower left.
    float startWidth = 0;
    float endWidth = 0;
    Color startColor;
    Color endColor;

    /// The points and the widths are in world units, wherever the painter's component stands.
    void Draw(Painter& painter, std::span<const Vec2> points) const;
};

}  // namespace engine
