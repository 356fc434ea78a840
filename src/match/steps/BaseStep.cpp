/*
 * Shared services for the phases of a turn: the gate ahead of the obstacle phases, the stillness
 * test, and the checks that feed rings and take food. The gate sends a turn not started by a swap
 * straight on to the mission phase, after clearing bears that are no longer needed. The two static
 * fields are shared by all phases and reset on unload.
 */
#include "match/steps/BaseStep.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/layers/RingPanel.h"
#include "match/pieces/FoodItem.h"
#include "match/pieces/JellyBearItem.h"
#include "match/steps/BearSteps.h"

namespace {

const engine::ResetOnUnload kReset([] {
    BaseStep::isItemStep = false;
    BaseStep::lastObstacleStep = StepType::TimeBomb;
});

bool CanFeed(const Board* feeder, const RingPanel& ring) {
    return Board::FindMatches_Color_Check(ring.m_Color, feeder) && feeder->m_item->m_ItemType == ItemType::Normal;
}

void Feed(RingPanel* ring) {
    Board* cell = ring->m_Board;
    // The first direction whose neighbour fits wins, so a ring takes at most one piece per call.
    for (int i = 0; i < std::ssize(cell->m_PossibleDropDirs); ++i) {
        Board* feeder = (*cell)[cell->m_PossibleDropDirs[i]];
        if (!CanFeed(feeder, *ring)) continue;
        cell->SeleteDropIndex = i;
        // The cell stays a ring cell, and the ring stays listed, until its burst reports
        // completion.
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
    // False lets the caller carry on with its obstacle phase.
    if (isItemStep) return false;
    // Bears left over once their goal is met are replaced first; the gate still answers true at
    // once, though the step changes later.
    if (JellyBearItem::m_Count > 0 && MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0) {
        static_cast<BearJumpStep&>(*MatchMgr->m_DicStep.at(StepType::BearJump)).ReplaceBear([this] {
            // Unless a late burst has sent the turn back to matching, which comes through the gate again.
            if (MatchMgr->m_Step == this) SpecialItemStep_After();
        });
    } else {
        SpecialItemStep_After();
    }
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr->SetStep(StepType::Mission);
}

bool BaseStep::IsBoardStill() const {
    return std::ranges::none_of(MatchMgr->m_ListBoard, [](const Board* cell) {
        return cell->IsItemBrusting || cell->PanelBrustingCount > 0 || cell->IsDropAnim;
    });
}

void BaseStep::CheckFood() {
    for (Panel* exit : Board::ListFoodArvPanel) {
        Board& cell = *exit->m_Board;
        // Food still falling or bursting is passed over and can be taken by a later check.
        if (cell.IsDropAnim || cell.IsItemBrusting || !dynamic_cast<FoodItem*>(cell.m_item)) continue;
        exit->PlaySpriteAni();
        cell.Take();
    }
}

void BaseStep::CheckRing() {
    // Backwards, since a ring that is fed leaves the list.
    for (auto i = std::ssize(Board::ListRingPanel) - 1; i >= 0; --i) Feed(Board::ListRingPanel[i]);
}
