#pragma once

#include "match/pieces/CombiningItem.h"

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
    ParticleSystem* Light = nullptr;   ///< The glow at rest; optional.
    ParticleSystem* Effect = nullptr;  ///< The trail in flight; optional.
    float ImageAngle = 0;              ///< The degrees that turn the picture to face right.

    bool IsIdle = false;
    bool IsFly = false;

private:
    void RestartIdle();
    Routine Co_Idle();

    engine::RoutineHandle m_idle;
};
