/*
 * Draws a textured mesh whose u may run past 0..1 by cutting its triangles at whole values of u,
 * so that each piece lies within one repeat of the sprite. The pieces are made at the first draw
 * with a sprite and kept until `SetMesh`; they hold sprite-relative coordinates, so a change of
 * sprite or colour needs no new cut.
 */
#include "engine/effects/MeshRenderer.h"

#include "engine/draw/Painter.h"

namespace engine {
namespace {

/// The part of a convex polygon where u is above (`side` 1) or below (`side` -1) the limit.
template <class Point>
std::vector<Point> Part(const std::vector<Point>& polygon, float limit, float side) {
    std::vector<Point> part;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const float aInside = (a.uv.x - limit) * side;
        const float bInside = (b.uv.x - limit) * side;
        if (aInside >= 0) part.push_back(a);
        // A point on the limit was kept above, so only a true crossing adds one.
        if (aInside * bInside >= 0) continue;
        const float t = aInside / (aInside - bInside);
        part.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
    }
    return part;
}

}  // namespace

void MeshRenderer::SetMesh(Mesh mesh) {
    m_mesh = std::move(mesh);
    m_tiles.clear();
}

void MeshRenderer::AddTiles(const Triangle& triangle) {
    const auto [least, most] = std::minmax({triangle[0].uv.x, triangle[1].uv.x, triangle[2].uv.x});
    const auto first = static_cast<int>(std::floor(least));
    // From u 0.5 to 2.25 this covers repeats 0, 1 and 2. The maximum gives a triangle with one
    // whole u throughout a repeat as well.
    const int end = std::max(first + 1, static_cast<int>(std::ceil(most)));
    for (int repeat = first; repeat < end; ++repeat) {
        const auto left = static_cast<float>(repeat);
        auto tile = Part(Part(std::vector(triangle.begin(), triangle.end()), left, 1), left + 1, -1);
        // The clamp catches rounding at the cuts, which could otherwise reach into a neighbouring
        // picture on the page.
        for (Point& point : tile) point.uv = glm::clamp(point.uv - Vec2(left, 0), 0.f, 1.f);
        for (std::size_t i = 2; i < tile.size(); ++i) m_tiles.push_back({tile[0], tile[i - 1], tile[i]});
    }
}

void MeshRenderer::Draw(Painter& painter) {
    if (!m_sprite) return;
    if (m_tiles.empty()) {
        const auto point = [this](std::size_t i) {
            return Point{m_mesh.vertices[m_mesh.triangles[i]], m_mesh.uv[m_mesh.triangles[i]]};
        };
        for (std::size_t i = 2; i < m_mesh.triangles.size(); i += 3) AddTiles({point(i - 2), point(i - 1), point(i)});
    }
    const auto corner = [this](const Point& point) {
        return Corner{point.position, m_sprite->UvAt(point.uv), GetColor()};
    };
    painter.SetAdditive(IsAdditive());
    for (const auto& [a, b, c] : m_tiles) {
        painter.DrawPolygon(m_sprite->page, std::array{corner(a), corner(b), corner(c)});
    }
}

}  // namespace engine
