#pragma once

#include "match/layers/Panel.h"

/// A hole in the board. Pieces fall across it unseen.
class EmptyPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override {
        Panel::Init(board, type, def, val, addInfo);
        CoverCell(*m_Mask, GetNode().LocalPosition().z);
    }

    UIMask* m_Mask = nullptr;  ///< Set by the template, on a child.
};
