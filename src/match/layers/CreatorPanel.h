#pragma once

#include "match/layers/Panel.h"

/// A machine that fills its cell and gives out pieces to the cell that falls from it.
class CreatorPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Turns the handle once round.
    void AddAction() override;

    // Set by the template

    UIMask* ui_mask = nullptr;
    SpriteRenderer* sr_handle = nullptr;
    float rotation = -360;

private:
    Tween m_turn;
};
