#pragma once

#include "match/layers/Panel.h"

/// A cell that shows nothing, not even the pieces in it.
class MaskedPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override {
        Panel::Init(board, type, def, val, addInfo);
        CoverCell(*m_Mask, GetNode().LocalPosition().z);
    }

    UIMask* m_Mask = nullptr;  ///< Set by the template, on a child.
};

/// A hole in the board. Pieces fall across it unseen.
class EmptyPanel final : public MaskedPanel {};

/// A hole out of which new pieces fall, as they do at the edge of the field.
class CreatorEmptyPanel final : public MaskedPanel {};
