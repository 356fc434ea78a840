#pragma once

#include "match/layers/Panel.h"

/// A quarter of the 2 x 2 cake.
class CakePanel final : public Panel {
public:
    /// A cake's blast is sweeping the board; meanwhile no cake takes hits from beside.
    static inline bool CakePanelAbility = false;
};
