#pragma once

#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

/// An orthographic view, centred on the world's origin and filling the screen.
/// Screen points are pixels from the top left.
class Camera {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_halfHeight; }
    void SetOrthographicSize(float halfHeight) {
        m_halfHeight = halfHeight;
        changed();
    }

    Vec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2 pixels) {
        m_screenSize = pixels;
        changed();
    }

    float PixelsPerUnit() const { return m_screenSize.y / (2 * m_halfHeight); }
    /// The width and height of the view, in world units.
    Vec2 ViewSize() const { return m_screenSize / PixelsPerUnit(); }

    Affine Projection() const { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, m_screenSize * 0.5f}; }
    Vec2 WorldToScreen(Vec2 point) const { return Projection() * point; }
    Vec2 ScreenToWorld(Vec2 pixel) const { return Projection().Inverse() * pixel; }

    Signal<> changed;

private:
    float m_halfHeight = 5;
    Vec2 m_screenSize{1, 1};
};

}  // namespace engine
