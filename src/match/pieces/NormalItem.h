#pragma once

#include "match/pieces/Item.h"

/// The plain coloured piece. It scores by the combo count and counts for the goal of its colour.
class NormalItem final : public Item {
public:
    void Brust(Action Complete) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    int GetDestoryScore(bool combo) override;
    void MissionApply() override;
};
