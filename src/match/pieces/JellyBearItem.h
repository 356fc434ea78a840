#pragma once

#include "match/pieces/Item.h"

/// A coloured goal piece that climbs against the fall after every move. It counts when it bursts, and has got away
/// when it reaches the top.
class JellyBearItem final : public CountedItem<JellyBearItem> {
public:
    void OnEnable() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    void MissionApply() override;
    void SetSprite(int index) override;
    void ResetSprite() override;
    void PlayEffect() override;

    void PlayJump();
    /// One of its little cheers after a landing.
    void PlayIdle();

    // Set by the template

    Skeleton* m_animation = nullptr;
    ParticleSystem* AnimEffect = nullptr;  ///< Goes with `PlayIdle`.
    ParticleSystem* Effect = nullptr;      ///< Goes with `PlayEffect`.

private:
    Routine Co_Idle();
};
