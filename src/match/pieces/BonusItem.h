#pragma once

#include "match/pieces/Item.h"

/// The base of the pieces that leftover moves turn into. Each one that bursts in a stage scores more than the last.
class BonusItem : public Item {
public:
    void Init(Board* board, ItemType type, ColorType color) override;
    int GetDestoryScore(bool combo) override;

    bool m_SpriteRotate = false;  ///< Spins in as it appears.
};

/// Bursts its four diagonal neighbours.
class BonusCrossItem final : public BonusItem {
public:
    void Brust(Action Complete) override;
};

/// Bursts the four neighbours at its sides.
class BonusBombItem final : public BonusItem {
public:
    void Brust(Action Complete) override;
};
