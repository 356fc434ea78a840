#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/effects/Ribbon.h"
#include "engine/effects/Wake.h"

namespace engine {

/// A ribbon along the way its node has come. The ribbon starts at the node and ends where that was `seconds` ago; its
/// widths go with the node's scale.
class TrailRenderer final : public Component {
public:
    Ribbon ribbon;
    float seconds = 0.5f;
    bool isAdditive = false;

    /// It emits unless told otherwise. What has been laid down fades away by itself.
    void SetEmitting(bool emitting);
    bool IsEmitting() const { return m_isEmitting; }
    /// Removes what has been laid down, as does ceasing to run.
    void Clear() { m_wake.Clear(); }

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter) override;

private:
    bool m_isEmitting = true;
    Wake m_wake;
    std::vector<Vec2> m_points;
};

}  // namespace engine
