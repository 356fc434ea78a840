#pragma once

#include "match/pieces/Item.h"

/// A coloured piece whose burst hits every bottle cage.
class KeyItem final : public CountedItem<KeyItem> {
public:
    void Brust(Action Complete) override;
};
