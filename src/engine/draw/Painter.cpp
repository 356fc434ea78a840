/*
 * Turns sprites and polygons into pixel-space triangles, already cut by clip and masks when they
 * are stored. The sprite calls come down to `DrawPart`, which hands four corners to `DrawPolygon`;
 * there they are moved to pixels, tinted and clipped. `EmitUnmasked` then cuts out the masks, and
 * `Emit` appends what is left to the current batch. `Begin` must come before a component draws,
 * since these steps read the setting it stores. Batches pile up over components until `Clear`.
 */
#include "engine/draw/Painter.h"

#include <array>
#include <cassert>

namespace engine {

/// A convex polygon in pixels. It is only ever cut along upright lines, which leaves a quad at most eight corners.
struct Painter::Polygon {
    struct Point {
        Vec2 position;
        Vec2 uv;
        Vec4 color;  ///< Premultiplied.
    };

    std::array<Point, 12> points;
    std::size_t count = 0;

    void Add(const Point& point) {
        if (count < points.size()) points[count++] = point;
    }

    // Needs at least one point.
    Rect Bounds() const {
        Rect bounds{points[0].position, points[0].position};
        for (std::size_t i = 1; i < count; ++i) {
            bounds = {glm::min(bounds.min, points[i].position), glm::max(bounds.max, points[i].position)};
        }
        return bounds;
    }

    /// The part where that coordinate is above (`side` 1) or below (`side` -1) the limit.
    Polygon Part(int axis, float limit, float side) const {
        Polygon part;
        for (std::size_t i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % count];
            const float aInside = (a.position[axis] - limit) * side;
            const float bInside = (b.position[axis] - limit) * side;
            if (aInside > 0) part.Add(a);
            // An edge adds a point only where it crosses the limit, so the two distances differ
            // and the division cannot be by zero. With limit 3 and side 1, an edge from 2 to 6
            // gives -1 and 3, so t is 0.25 and the new point lies at 3.
            if ((aInside > 0) == (bInside > 0)) continue;
            const float t = aInside / (aInside - bInside);
            part.Add({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
        }
        return part;
    }
};

void Painter::Clear() {
    m_batches.clear();
    m_vertices.clear();
    m_indices.clear();
}

// Keeps only a view of the masks, so the caller's list must stay unchanged until the component has
// drawn. Additive drawing is reset so that it does not leak into the next component.
void Painter::Begin(const Setting& setting) {
    m_setting = setting;
    m_isAdditive = false;
    SetLocalToWorld(setting.localToWorld);
}

// Clip and masks are in pixels already, so they stay put when the space changes.
void Painter::SetLocalToWorld(const Affine& localToWorld) {
    m_setting.localToWorld = localToWorld;
    m_toPixels = m_setting.worldToPixels * localToWorld;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& place, Color color, const Affine& transform) {
    DrawPart(sprite, {Vec2(0), Vec2(1)}, place, color, transform);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& place, Color color,
                       const Affine& transform) {
    if (color.a <= 0) return;
    const Vec2 uvMin = sprite.UvAt(part.min);
    const Vec2 uvMax = sprite.UvAt(part.max);
    // The corners go round the rectangle; in another order the polygon would cross itself.
    const std::array<Corner, 4> corners{{
        {transform * place.min, uvMin, color},
        {transform * Vec2(place.max.x, place.min.y), {uvMax.x, uvMin.y}, color},
        {transform * place.max, uvMax, color},
        {transform * Vec2(place.min.x, place.max.y), {uvMin.x, uvMax.y}, color},
    }};
    DrawPolygon(sprite.page, corners);
}

void Painter::DrawCropped(const Sprite& sprite, const Rect& place, Color color) {
    const Vec2 scale = glm::abs(place.Size()) / sprite.size;
    if (scale.x == 0 || scale.y == 0) return;
    // The direction that needs the larger scale shows the whole sprite, the other a centred part.
    // A 100x100 sprite in a 200x100 place has scales 2 and 1, so it shows all of its width and
    // heights 0.25 to 0.75.
    const Vec2 half = 0.5f * scale / std::max(scale.x, scale.y);
    DrawPart(sprite, {0.5f - half, 0.5f + half}, place, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& place, Color color) {
    // The borders shrink alike in both directions, so that a small button keeps round corners.
    const Vec2 room = place.Size() / glm::max(sprite.borderMin + sprite.borderMax, 1e-3f);
    // With borders of 20 and 20 in a place 30 wide, the unit falls from 1 to 0.75: each border
    // takes 15 and the middle column vanishes.
    const float unit = std::min({ArtUnit(), room.x, room.y});
    if (unit <= 0) return;
    const std::array<Vec2, 4> cuts{Vec2(0), sprite.borderMin / sprite.size, 1.f - sprite.borderMax / sprite.size,
                                   Vec2(1)};
    const std::array<Vec2, 4> edges{place.min, place.min + sprite.borderMin * unit, place.max - sprite.borderMax * unit,
                                    place.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            DrawPart(sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, cell, color);
        }
    }
}

void Painter::DrawPolygon(Page* page, std::span<const Corner> corners) {
    assert(corners.size() == 3 || corners.size() == 4);
    Polygon polygon;
    for (const Corner& corner : corners) {
        const Color& color = corner.color;
        const float alpha = std::clamp(color.a * m_setting.opacity, 0.f, 1.f);
        // Under premultiplied blending, alpha 0 keeps all of what lies behind, so the colour is
        // added to it.
        const Vec4 tint(Vec3(color.r, color.g, color.b) * alpha, m_isAdditive ? 0 : alpha);
        polygon.Add({m_toPixels * corner.position, corner.uv, tint});
    }

    const Rect bounds = polygon.Bounds();
    const Rect& clip = m_setting.clip;
    if (!bounds.Overlaps(clip)) return;
    // Cutting only shrinks the polygon, so the bounds taken before the first cut still tell which
    // sides can need one.
    for (int axis = 0; axis < 2; ++axis) {
        if (bounds.min[axis] < clip.min[axis]) polygon = polygon.Part(axis, clip.min[axis], 1);
        if (bounds.max[axis] > clip.max[axis]) polygon = polygon.Part(axis, clip.max[axis], -1);
    }
    EmitUnmasked(page, polygon, m_setting.masks);
}

void Painter::EmitUnmasked(Page* page, const Polygon& polygon, std::span<const Rect> masks) {
    if (polygon.count < 3) return;
    const Rect bounds = polygon.Bounds();
    const auto mask = std::ranges::find_if(masks, [&](const Rect& area) { return area.Overlaps(bounds); });
    if (mask == masks.end()) {
        Emit(page, polygon);
        return;
    }
    // Peel off what lies beyond each of the mask's four sides; what remains then is hidden.
    const std::span<const Rect> others(mask + 1, masks.end());
    Polygon rest = polygon;
    for (int axis = 0; axis < 2; ++axis) {
        EmitUnmasked(page, rest.Part(axis, mask->min[axis], -1), others);
        EmitUnmasked(page, rest.Part(axis, mask->max[axis], 1), others);
        // Narrowing to the mask's columns before cutting above and below keeps the pieces from
        // overlapping, which would draw translucent colours twice.
        rest = rest.Part(axis, mask->min[axis], 1).Part(axis, mask->max[axis], -1);
    }
}

void Painter::Emit(Page* page, const Polygon& polygon) {
    // Only the last batch can grow: pages A, B, A make three batches, because joining the two A
    // runs would change what covers what.
    if (m_batches.empty() || m_batches.back().page != page) {
        m_batches.push_back({.page = page, .firstVertex = m_vertices.size(), .firstIndex = m_indices.size()});
    }
    Batch& batch = m_batches.back();
    const auto first = static_cast<int>(batch.vertexCount);
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Polygon::Point& point = polygon.points[i];
        // The conversion to bytes truncates, so adding a half rounds to the nearest.
        const glm::vec<4, std::uint8_t> tint(glm::clamp(point.color, 0.f, 1.f) * 255.f + 0.5f);
        m_vertices.push_back(
            {point.position.x, point.position.y, tint.r, tint.g, tint.b, tint.a, point.uv.x, point.uv.y});
    }
    // A fan from the first point, which works because the polygon is convex: four points give 0 1
    // 2 and 0 2 3.
    for (int i = 2; i < static_cast<int>(polygon.count); ++i) {
        m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
    }
    batch.vertexCount = m_vertices.size() - batch.firstVertex;
    batch.indexCount = m_indices.size() - batch.firstIndex;
}

}  // namespace engine
