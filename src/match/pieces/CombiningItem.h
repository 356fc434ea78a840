#pragma once

#include "match/pieces/Item.h"

/// The base of the pieces that match shapes make. One table says which partners each of them accepts in a swap, which
/// ability the pair fires, and what the goals count for it.
class CombiningItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) const override;
    /// With a partner that it has no ability for, such as `None`, the piece just ends.
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};
