#pragma once

#include <initializer_list>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/effects/Ribbon.h"

namespace engine {

/// Stretches a sprite, or one frame of it, along a line through points of the world. It lies at its node's depth.
class LineRenderer final : public Graphic {
public:
    /// `width` is in world units.
    LineRenderer(const Sprite* sprite, float width)
        : m_ribbon{.sprite = sprite, .startWidth = width, .endWidth = width} {}

    const std::vector<Vec2>& Points() const { return m_points; }
    /// Fewer than two show nothing.
    void SetPoints(std::initializer_list<Vec2> points) { m_points = points; }

    /// The part of the sprite that is shown, 0..1 from its lower left; all of it unless set.
    const Rect& Frame() const { return m_ribbon.part; }
    void SetFrame(const Rect& part) { m_ribbon.part = part; }

    void Draw(Painter& painter) override;

private:
    Ribbon m_ribbon;
    std::vector<Vec2> m_points;
};

}  // namespace engine
