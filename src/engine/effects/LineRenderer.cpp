/*
 * Passes its current colour and points to a ribbon, which does the actual drawing.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/draw/Painter.h"

namespace engine {

void LineRenderer::Draw(Painter& painter) {
    m_ribbon.startColor = m_ribbon.endColor = GetColor();
    painter.SetAdditive(IsAdditive());
    m_ribbon.Draw(painter, m_points);
}

}  // namespace engine
