/*
 * Draws a textured band as one quad for each pair of neighbouring points, with width, u and colour
 * blended by the distance covered. For points at x = 0, 3 and 4, `along` is 0, 0.75 and 1.
 */
#include "engine/effects/Ribbon.h"

#include <array>

#include "engine/draw/Painter.h"

namespace engine {

void Ribbon::Draw(Painter& painter, std::span<const Vec2> points) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Also keeps the division by `length` below from being one by zero.
    if (!sprite || length <= 0) return;
    painter.SetLocalToWorld({});

    std::array<Corner, 4> quad{};  // the lower and upper corner behind, then the upper and lower one ahead
    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = points[i];
        const Vec2 behind = i > 0 ? point - points[i - 1] : Vec2(0);
        const Vec2 ahead = i + 1 < points.size() ? points[i + 1] - point : Vec2(0);
        covered += glm::length(behind);
        const float along = covered / length;
        // Averaging both directions gives the two quads that meet here the same corners, so the
        // band has no gaps at bends.
        const Vec2 direction = Normalized(Normalized(behind) + Normalized(ahead));
        const Vec2 up = Vec2(-direction.y, direction.x) * Lerp(startWidth, endWidth, along) * 0.5f;
        const float u = Lerp(part.min.x, part.max.x, along);
        const Color color = Lerp(startColor, endColor, along);

        // The old pair ahead becomes the pair behind, swapped so that the corners still run round
        // the quad.
        quad = {{quad[3],
                 quad[2],
                 {point + up, sprite->UvAt({u, part.max.y}), color},
                 {point - up, sprite->UvAt({u, part.min.y}), color}}};
        if (i > 0) painter.DrawPolygon(sprite->page, quad);
    }
}

}  // namespace engine
