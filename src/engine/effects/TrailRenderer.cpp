/*
 * Records the node's path in a wake at each late update and, when drawn, samples it from now
 * backwards into points for the ribbon.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"

namespace engine {

void TrailRenderer::SetEmitting(bool emitting) {
    // Starting anew drops the old path, so no band joins it to the present place.
    if (emitting && !m_isEmitting) m_wake.Begin(GetNode().Position());
    m_isEmitting = emitting;
    SetResting(!emitting);
}

void TrailRenderer::OnLateUpdate() {
    m_wake.Record(GetNode().Position(), seconds);
}

void TrailRenderer::Draw(Painter& painter) {
    if (m_wake.IsEmpty()) return;
    m_points.clear();
    for (int step = 0; static_cast<float>(step) * kDeltaTime <= seconds; ++step) {
        const Vec2 place = m_wake.PlaceBefore(static_cast<float>(step) * kDeltaTime);
        if (m_points.empty() || glm::distance(place, m_points.back()) > 1e-3f) m_points.push_back(place);
    }
    Ribbon scaled = ribbon;
    // Ribbon::Draw resets the painter to world space, so the node's scale has to go into the
    // widths before that.
    const float scale = glm::length(painter.LocalToWorld().xAxis);
    scaled.startWidth *= scale;
    scaled.endWidth *= scale;
    painter.SetAdditive(isAdditive);
    scaled.Draw(painter, m_points);
}

}  // namespace engine
