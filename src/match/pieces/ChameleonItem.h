#pragma once

#include "match/pieces/Item.h"

/// A piece that changes its colour after every move.
class ChameleonItem final : public CountedItem<ChameleonItem> {};
