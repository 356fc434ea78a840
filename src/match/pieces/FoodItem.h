#pragma once

#include "match/pieces/Item.h"

/// A goal piece that cannot burst and must be brought to an exit.
class FoodItem final : public CountedItem<FoodItem> {};
