#pragma once

#include "match/layers/Panel.h"

/// The floor of a cell.
class DefaultPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Shows entry `def` of `List_Sprite`; below 0, the first two in a checkerboard.
    void SetSprite(int def) override;
};
