/*
 * Flies a copy of each bursting key to the cage and wears the cage by one when it lands.
 * BottleBrust starts the flight as a routine, which ends in Unlock if the cage is still there. The
 * cage that goes last from the shared Board::ListBottlePanel also turns the remaining keys into
 * plain pieces.
 */
#include "match/layers/BottleCagePanel.h"

#include "abilities/effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/KeyItem.h"
#include "match/pieces/Toss.h"

namespace {

void TurnKeysPlain(const MatchManager& match) {
    for (Board* cell : match.m_ListBoard) {
        // One that is bursting would be counted twice: as a key, and as the piece that the burst then removes.
        if (!cell->m_item || cell->m_item->m_ItemType != ItemType::Key || cell->IsItemBrusting) continue;
        cell->GenItem(ItemType::Normal, cell->m_item->m_Color, false, false, false);
        cell->IsMatchingCheck = true;  // the key may have been falling
        EffectManager::Instance()->ItemChangeEffect(cell->GetBoardPos());
    }
}

}  // namespace

BottleCagePanel::BottleCagePanel()
    : WearingPanel({.effect = &EffectManager::BottleEffect,
                    .sound = "bottle_destroy",
                    .goalType = MissionType::OrderN,
                    .goalKind = MissionKind::Bottle}) {}

void BottleCagePanel::BottleBrust(KeyItem* key) {
    m_Board->StartRoutine(Co_BottleBrust(this, key->m_Board, key->m_Color));
}

Routine BottleCagePanel::Co_BottleBrust(Handle<BottleCagePanel> cage, Board* from, ColorType color) {
    Board& cell = *cage->m_Board;
    // Raised before the flight and lowered after it even if the cage has gone meanwhile, so the
    // cell's count balances.
    ++cell.PanelBrustingCount;

    const Handle key(from->CreateItem(ItemType::Key, color));
    key->GetNode().SetPosition(from->GetBoardPos() + Toss::kLift);
    const Tween flight = Toss{.height = LooksRandom().Range(2.f, 3.f), .endSize = 0.5f}.Start(*key, cell);
    while (flight.IsActive()) co_await NextFrame();

    if (key) key->ReStore(1);
    --cell.PanelBrustingCount;
    if (cage) cage->Unlock();
}

void BottleCagePanel::Unlock() {
    Wear();
    m_Board->m_matchMgr->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
    MissionApply();
    if (Defence > 0) return;

    m_Board->IsMatchingCheck = true;
    // The cage leaves the list before the test, so an empty list means that it was the last.
    // PanelDestroy comes at the end because the lines before it still use this panel.
    std::erase(Board::ListBottlePanel, this);
    if (Board::ListBottlePanel.empty()) TurnKeysPlain(*m_Board->m_matchMgr);
    m_Board->PanelDestroy(this);
}
