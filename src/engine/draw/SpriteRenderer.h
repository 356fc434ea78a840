#pragma once

#include <optional>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace engine {

/// Shows a sprite at its own size, with its pivot on the node. Without a sprite it shows nothing.
class SpriteRenderer final : public Graphic {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : m_sprite(sprite) {}

    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    /// Draws at that size, in the node's units, whatever the sprite; nothing goes back to the sprite's own.
    void SetDrawSize(std::optional<Vec2> size) { m_drawSize = size; }
    /// With a draw size: keeps the picture's shape and crops it, about its centre, to fill that size.
    void SetCropToFill(bool crop) { m_cropsToFill = crop; }

    void Draw(Painter& painter) override;

private:
    const Sprite* m_sprite;
    std::optional<Vec2> m_drawSize;
    bool m_cropsToFill = false;
};

}  // namespace engine
