#pragma once

#include "match/pieces/Item.h"

/// A coloured piece that counts the moves down and fails the stage at zero.
class TimeBombItem final : public CountedItem<TimeBombItem> {};
