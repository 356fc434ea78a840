#pragma once

#include "match/pieces/Item.h"

/// A colourless obstacle that bursts with its neighbours.
class DonutItem final : public CountedItem<DonutItem> {
public:
    void Brust(Action Complete) override;
    void MissionApply() override;
};
