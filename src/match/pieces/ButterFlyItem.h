#pragma once

#include "match/pieces/CombiningItem.h"

class ShadowPos;

/// Bursts a far cell that serves the goals. The piece on the board ends at once; a loose copy makes the flight.
class ButterFlyItem final : public CombiningItem {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;

    void SetColor(ColorType color) override;
    void SetSprite(int index) override;
    void ResetSprite() override;
    Item* CreateShadow() override;

    void AnimationIdle();
    void Animation_Fly();
    void Animation_Stop();
    /// Wears the arrows of the line or cross piece that it carries; nothing for another type.
    void SetLineSprite(ItemType carried);

    Skeleton* m_animation = nullptr;
    Skeleton* m_shadow = nullptr;      ///< The body's twin, shown in flight.
    ShadowPos* m_shadowPos = nullptr;  ///< Keeps the twin below the body while it turns to face its way; optional.
    ParticleSystem* Light = nullptr;   ///< The glow at rest; optional.
    ParticleSystem* Effect = nullptr;  ///< The trail in flight; optional.
    float ImageAngle = 0;              ///< The degrees that turn the picture to face right.

    /// Where the twin hangs, and how large it is, seen from the body at rest.
    static constexpr Vec3 kShadowOffset{0, -0.5f, 0.1f};
    static constexpr float kShadowScale = 0.5f;

    bool IsIdle = false;
    bool IsFly = false;

private:
    void RestartIdle();
    Routine Co_Idle();

    engine::RoutineHandle m_idle;
};
