#pragma once

#include "match/layers/Panel.h"

/// A cage that only keys can open.
class BottleCagePanel final : public Panel {};
