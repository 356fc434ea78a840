#pragma once

#include <span>
#include <vector>

#include "engine/draw/Sprite.h"
#include "platform/Graphics.h"

namespace engine {

/// A corner of a polygon, in the space being drawn in.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Turns what components draw into batches of triangles, one batch for each run on the same page. It places, fades,
/// clips and masks them itself, so that none of those breaks a batch.
class Painter {
public:
    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        Page* page = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Where and how one component is drawn.
    struct Setting {
        Affine localToWorld;
        Affine worldToPixels;
        float artUnit = 1;
        float opacity = 1;
        Rect clip;                    ///< Pixels.
        std::span<const Rect> masks;  ///< Pixels.
    };

    // For components. Whatever one changes here lasts until its `Draw` returns.

    /// The size of one of a sprite's art units: 1 on the canvas, 0.01 in the world.
    float ArtUnit() const { return m_setting.artUnit; }
    /// The pixels that one unit of the space being drawn in covers.
    float PixelsPerUnit() const { return glm::length(m_toPixels.yAxis); }
    /// The space being drawn in; at first the node's own.
    const Affine& LocalToWorld() const { return m_setting.localToWorld; }
    void SetLocalToWorld(const Affine& localToWorld);
    void SetAdditive(bool additive) { m_isAdditive = additive; }

    /// Stretches the sprite over `place`, which is first moved by `transform`.
    void DrawSprite(const Sprite& sprite, const Rect& place, Color color, const Affine& transform = {});
    /// Stretches a part of the sprite (0..1 from its lower left) over `place`.
    void DrawPart(const Sprite& sprite, const Rect& part, const Rect& place, Color color, const Affine& transform = {});
    /// Fills `place` with the middle of the sprite, keeping the picture's shape.
    void DrawCropped(const Sprite& sprite, const Rect& place, Color color);
    /// Stretches the sprite but not its borders, which shrink only when `place` is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& place, Color color);
    /// A convex polygon of three or four corners. Without a page it is filled with its colours.
    void DrawPolygon(Page* page, std::span<const Corner> corners);

    // For whoever draws a scene.

    void Clear();
    void Begin(const Setting& setting);
    const std::vector<Batch>& Batches() const { return m_batches; }
    const std::vector<platform::Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }

private:
    struct Polygon;

    void EmitUnmasked(Page* page, const Polygon& polygon, std::span<const Rect> masks);
    void Emit(Page* page, const Polygon& polygon);

    Setting m_setting;
    Affine m_toPixels;
    bool m_isAdditive = false;
    std::vector<Batch> m_batches;
    std::vector<platform::Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine
