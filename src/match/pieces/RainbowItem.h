#pragma once

#include "match/pieces/CombiningItem.h"

/// The colourless piece that strikes every piece of one colour: its partner's, or a random one when it bursts alone.
class RainbowItem final : public CombiningItem {
public:
    void OnUpdate() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    Item* CreateShadow() override;

    /// Makes the aura whirl while the ability runs.
    void PlayEffect() override;
    void StopEffect();

    /// The rainbows that are lifted now. Each is drawn in front of the one before.
    static inline int m_BurstCount = 0;

    Node* m_AuraEffect = nullptr;  ///< Optional.
    SpriteRenderer* m_spriteAni1 = nullptr;
    SpriteRenderer* m_spriteAni2 = nullptr;

private:
    static constexpr float kIdleSpeed = 100;
    static constexpr float kWhirlSpeed = 1800;

    void ShowLayers(bool visible);

    float m_AuraEffectSpeed = kIdleSpeed;  ///< Degrees a second, clockwise.
};
