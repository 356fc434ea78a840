/*
 * Draws its sprite over a rectangle laid out around the pivot.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) {
    if (!m_sprite) return;
    // A draw size is used as it is; only the sprite's own size is scaled by the art unit.
    const Vec2 size = m_drawSize.value_or(m_sprite->size * painter.ArtUnit());
    const Rect place = Rect::Around(size, m_sprite->pivot);
    painter.SetAdditive(IsAdditive());
    if (m_cropsToFill) {
        painter.DrawCropped(*m_sprite, place, GetColor());
    } else {
        painter.DrawSprite(*m_sprite, place, GetColor());
    }
}

}  // namespace engine
