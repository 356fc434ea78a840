/*
 * Searches the cells that wait for a check, bursts what matches, and closes the turn once nothing
 * moves. Searching and bursting are separate passes: CheckMatchCondition and MarkMatch set flags
 * on the cells, and MatchMgr then bursts the flagged ones together. The three lists are scratch
 * space, requested anew for every cell and shape; a shape that fits turns list_x into the whole
 * match, which MarkMatch then reads.
 */
#include "match/steps/MatchingStep.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

// The order decides the outcome, since marking a match takes its cells out of the later rounds.
// Five in a row would also pass the Line_X test, so Rainbow must come first.
constexpr ItemType kShapesByPriority[] = {ItemType::Rainbow, ItemType::Bomb,      ItemType::Line_C, ItemType::Line_Y,
                                          ItemType::Line_X,  ItemType::Butterfly, ItemType::Normal};

const engine::ResetOnUnload kReset([] {
    MatchingStep::MatchBrust = false;
    MatchingStep::MatchCount = 0;
});

bool IsDueForCheck(const Board* cell) {
    return cell->IsMatchingCheck && !cell->IsDropAnim && !cell->IsItemBrusting && cell->IsNowItemMatch();
}

}  // namespace

void MatchingStep::Step_Init() {
    MatchBrust = false;
    MatchCount = 0;
}

void MatchingStep::Step_Process() {
    if (MatchMgr->SpecialEffect) return;
    CheckFood();
    Drop();
    if (!MatchMgr->MatchPause) CheckMatchCondition(MatchMgr->m_ListBoard, true);
    CheckRing();

    // Reading and clearing in one go makes several matches of one step count as a single combo.
    if (std::exchange(MatchBrust, false)) {
        MatchMgr->ComboPlus(true);
        MissionMgr->SequenceInit();
    }
    if (IsBoardStill()) CloseTurn();
}

void MatchingStep::Drop() {
    for (Board* start : MatchMgr->m_ListDropStart) start->GravityDropItemRow(nullptr);
}

void MatchingStep::CloseTurn() {
    MatchMgr->ComboText();
    MatchMgr->SetStep(MatchMgr->MatchPause ? StepType::Clear : StepType::TimeBomb);
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (cell->m_item) cell->m_item->m_WarpPassCount = 0;
    }
    // The board settles once before the first move.
    if (MatchCount++ == 1) MatchMgr->m_uiThree->SetAdBtn(true);
}

void MatchingStep::CheckMatchCondition(const std::vector<Board*>& boards, bool bBurst) {
    // In most steps of a cascade nothing has landed.
    if (std::ranges::any_of(boards, IsDueForCheck)) {
        for (ItemType shape : kShapesByPriority) {
            for (Board* cell : boards) {
                if (!IsDueForCheck(cell)) continue;
                cell->FindMatchesHorizontal(list_x);
                cell->FindMatchesVertical(list_y);
                cell->FindMatches2X2(list_2x2);
                if (SpecailItemCondition(cell, shape)) MarkMatch();
            }
        }
    }
    // Cells without a match lose their mark too, so they are not searched again until something
    // sets it anew.
    for (Board* cell : boards) cell->IsMatchingCheck = false;
    if (bBurst) MatchMgr->MatchBrust(boards);
}

void MatchingStep::MarkMatch() {
    // Asked of the whole match before the loop, so one jam cell also reaches the cells listed
    // before it.
    const bool spreadsJam = std::ranges::any_of(list_x, &Board::IsJamBoard);
    for (Board* cell : list_x) {
        cell->IsMatchingCheck = false;
        cell->IsMatchBrust = true;
        if (spreadsJam) cell->JamPanelCreate(0);
    }
    MatchBrust = true;
}
