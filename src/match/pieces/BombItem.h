#pragma once

#include "match/pieces/CombiningItem.h"

/// Blinks, then blasts the eight cells around it and the four beyond its sides.
class BombItem final : public CombiningItem {
public:
    void SetColor(ColorType color) override;
    void Brust(Action Complete) override;

    ParticleSystem* Light = nullptr;  ///< Optional.
};
