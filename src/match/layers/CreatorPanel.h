#pragma once

#include "match/layers/Panel.h"

/// A machine that fills its cell and gives out pieces to the cell that falls from it.
class CreatorPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Turns the handle once round.
    void AddAction() override;

    /// Runs once, when all the stage's layers are in place, and turns the outlet towards the cell that it feeds.
    void OnLateUpdate() override;

    // Set by the template

    UIMask* ui_mask = nullptr;            ///< May be absent,
    SpriteRenderer* sr_handle = nullptr;  ///< and so may the handle.
    float rotation = -360;
    std::vector<Node*> m_signs;  ///< On the picture; they stay upright.

private:
    Tween m_turn;
};
