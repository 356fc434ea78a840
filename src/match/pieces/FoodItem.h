#pragma once

#include "match/pieces/Item.h"

/// A goal piece that cannot burst and must be brought to an exit.
class FoodItem final : public CountedItem<FoodItem> {
public:
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override { Complete(); }
    void Take(Action Complete) override;
    void MissionApply() override;

    Node* m_Effect = nullptr;  ///< Its sparkle; set by the template.

private:
    Routine Co_Take(Action Complete);
};
