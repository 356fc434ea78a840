#include "match/layers/CreatorPanel.h"

#include "engine/draw/SpriteRenderer.h"

void CreatorPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    CoverCell(*ui_mask, GetNode().LocalPosition().z);
    sr_handle->GetNode().SetLocalRotation(0);
}

void CreatorPanel::AddAction() {
    m_turn.Kill();
    m_turn = tween::Rotate(sr_handle->GetNode().SetLocalRotation(0), rotation, 0.5f).SetEase(Ease::OutQuart);
}
