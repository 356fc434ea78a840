#pragma once

#include "match/pieces/Item.h"

/// A coloured piece that turns into something else when it bursts: see `Board::MysteryChange`.
class MysteryItem final : public CountedItem<MysteryItem> {
public:
    void Brust(Action Complete) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
};
