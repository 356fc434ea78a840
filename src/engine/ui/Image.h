#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace engine {

/// Fills its node's rectangle with a sprite, nine-sliced when the sprite has borders. Without a sprite it shows
/// nothing. A node that has no size when the image is created takes the sprite's.
class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain,  ///< Keeps the picture's shape and shows all of it.
        Cover,    ///< Keeps the picture's shape and fills all of the rectangle.
    };

    explicit Image(const Sprite* sprite = nullptr, Fit fit = Fit::Stretch) : m_sprite(sprite), m_fit(fit) {}

    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    /// Gives the node the size of the sprite.
    void SetNativeSize();

    /// How much of a stretched image shows, from 0 to 1 from the left. A nine-sliced one keeps its right end.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.f, 1.f); }

    void OnCreate() override;
    void Draw(Painter& painter) override;

private:
    const Sprite* m_sprite;
    Fit m_fit;
    float m_fillAmount = 1;
};

}  // namespace engine
