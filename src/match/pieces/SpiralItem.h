#pragma once

#include "match/pieces/Item.h"

/// A colourless obstacle that bursts with its neighbours and stops the shot of a line piece.
class SpiralItem final : public CountedItem<SpiralItem> {
public:
    void Brust(Action Complete) override;
    void MissionApply() override;
};
