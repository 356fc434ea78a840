/*
 * Draws a sprite stretched over, contained in or covering the node's rectangle. The fill amount
 * affects only the stretched way.
 */
#include "engine/ui/Image.h"

#include "engine/Node.h"
#include "engine/draw/Painter.h"

namespace engine {

void Image::SetNativeSize() {
    if (m_sprite) GetNode().SetSize(m_sprite->size);
}

void Image::OnCreate() {
    if (GetNode().Size() == Vec2(0)) SetNativeSize();
}

void Image::Draw(Painter& painter) {
    if (!m_sprite) return;
    painter.SetAdditive(IsAdditive());
    Rect place = GetNode().LocalRect();
    switch (m_fit) {
        case Fit::Stretch:
            // At a fill of 0.25 a place 200 wide becomes 50 wide. A plain sprite is cut to the
            // same share, so it is not squeezed.
            place.max.x = Lerp(place.min.x, place.max.x, m_fillAmount);
            if (m_sprite->IsSliced()) {
                painter.DrawSliced(*m_sprite, place, GetColor());
            } else {
                painter.DrawPart(*m_sprite, {Vec2(0), {m_fillAmount, 1}}, place, GetColor());
            }
            break;
        case Fit::Contain: {
            // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 place has ratios 2 and 4,
            // and shows as 200 by 100.
            const Vec2 room = place.Size() / m_sprite->size;
            const Rect shown = Rect::Around(m_sprite->size * std::min(room.x, room.y));
            painter.DrawSprite(*m_sprite, shown, GetColor(), Affine::From(place.Center()));
            break;
        }
        case Fit::Cover: painter.DrawCropped(*m_sprite, place, GetColor()); break;
    }
}

}  // namespace engine
