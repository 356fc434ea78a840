#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// An invisible upright rectangle inside which maskable nodes (`Node::SetMaskable`) are not drawn.
/// In the world it hides only what lies behind it; on the canvas, whatever is maskable there.
class Mask final : public Component {
public:
    /// `area` is in the node's own space; `depth` is added to the node's.
    void Set(Rect area, float depth = 0) {
        m_area = area;
        m_depth = depth;
    }
    const Rect& Area() const { return m_area; }
    float Depth() const { return m_depth; }

private:
    Rect m_area;
    float m_depth = 0;
};

}  // namespace engine
