/*
 * Points the creator's picture at the cell that it feeds. Init leaves the panel awake so that
 * OnLateUpdate can look for the outlet, after which the panel rests.
 */
#include "match/layers/CreatorPanel.h"

#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"

namespace {

/// A neighbour that falls from the creator's cell, best one with that cell's own direction; failing any, the cell.
const Board& FindOutlet(const Board& creator) {
    const Board* outlet = &creator;
    for (const Board* cell : creator.Sides()) {
        if (!cell || cell->IsPanelFixed() || cell->Drop() != &creator) continue;
        // The first match stands unless a later one falls in the creator's own direction.
        if (outlet == &creator || cell->DropDir() == creator.DropDir()) outlet = cell;
    }
    return *outlet;
}

}  // namespace

void CreatorPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    if (ui_mask) CoverCell(*ui_mask, GetNode().LocalPosition().z);
    if (sr_handle) sr_handle->GetNode().SetLocalRotation(0);
    SetResting(false);
}

void CreatorPanel::OnLateUpdate() {
    FindOutlet(*m_Board).SetDropRotation(m_SpriteRender->GetNode());
    // The signs turn with the picture, so they are set upright after it.
    for (Node* sign : m_signs) sign->SetRotation(0);
    SetResting(true);
}

void CreatorPanel::AddAction() {
    if (!sr_handle) return;
    // A new turn starts from 0 even if the last was cut short, so the handle does not end askew.
    m_turn.Kill();
    m_turn = tween::Rotate(sr_handle->GetNode().SetLocalRotation(0), rotation, 0.5f).SetEase(Ease::OutQuart);
}
