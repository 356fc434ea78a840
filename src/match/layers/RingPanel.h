#pragma once

#include "match/layers/Panel.h"

/// A coloured ring that fills its cell until a plain piece of its colour comes by.
class RingPanel final : public Panel {
public:
    ColorType m_Color = ColorType::None;
};
