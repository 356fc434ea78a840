#include "match/steps/BaseStep.h"

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/layers/RingPanel.h"
#include "match/pieces/FoodItem.h"

namespace {

const engine::ResetOnUnload kReset([] { BaseStep::isItemStep = false; });

bool CanFeed(const Board* feeder, const RingPanel& ring) {
    return Board::FindMatches_Color_Check(ring.m_Color, feeder) && feeder->m_item->m_ItemType == ItemType::Normal;
}

void Feed(RingPanel* ring) {
    Board* cell = ring->m_Board;
    for (int i = 0; i < std::ssize(cell->m_PossibleDropDirs); ++i) {
        Board* feeder = (*cell)[cell->m_PossibleDropDirs[i]];
        if (!CanFeed(feeder, *ring)) continue;
        cell->SeleteDropIndex = i;
        ring->Brust(feeder, [cell, ring](bool, Panel*) {
            cell->IsRingBoard = false;
            std::erase(Board::ListRingPanel, ring);
        });
        return;
    }
}

}  // namespace

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance()), MissionMgr(MissionManager::Instance()) {}

bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    MatchMgr->SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr->SetStep(StepType::Mission);
}

void BaseStep::CheckFood() {
    for (Panel* exit : Board::ListFoodArvPanel) {
        Board& cell = *exit->m_Board;
        if (cell.IsDropAnim || cell.IsItemBrusting || !dynamic_cast<FoodItem*>(cell.m_item)) continue;
        exit->PlaySpriteAni();
        cell.Take();
    }
}

void BaseStep::CheckRing() {
    // Backwards, since a ring that is fed leaves the list.
    for (auto i = std::ssize(Board::ListRingPanel) - 1; i >= 0; --i) Feed(Board::ListRingPanel[i]);
}
