#pragma once

#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// An invisible upright rectangle inside which maskable nodes (`Node::SetMaskable`) are not drawn.
/// In the world it hides only what lies behind it; on the canvas, whatever is maskable there.
class Mask final : public Component {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    /// `area` is in the node's own space; `depth` is added to the node's. What lies more than `reach` behind shows.
    void Set(Rect area, float depth = 0, float reach = kEndless) {
        m_area = area;
        m_depth = depth;
        m_reach = reach;
    }
    const Rect& Area() const { return m_area; }
    float Depth() const { return m_depth; }
    float Reach() const { return m_reach; }

private:
    Rect m_area;
    float m_depth = 0;
    float m_reach = kEndless;
};

}  // namespace engine
