#pragma once

#include "match/pieces/Item.h"

/// A coloured goal piece that climbs against the fall after every move.
class JellyBearItem final : public CountedItem<JellyBearItem> {};
