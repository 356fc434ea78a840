#pragma once

#include "match/layers/Panel.h"

/// A block that nothing breaks and nothing falls through.
class FixedPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override {
        Panel::Init(board, type, def, val, addInfo);
        SetSprite(Defence);
    }
};
