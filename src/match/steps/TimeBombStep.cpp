/*
 * Looks for a time bomb whose count has reached zero or less, reports the first one found to
 * MissionMgr, and moves on to IceCream. When SpecialItmeStep_Before answers true, it does neither.
 */
#include "match/steps/TimeBombStep.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/TimeBombItem.h"

namespace {

bool HasRunOut(const Board* cell) {
    // The cast gives null for an empty cell as well as for another kind of piece.
    const auto* bomb = dynamic_cast<const TimeBombItem*>(cell->m_item);
    return bomb && bomb->TimeBombCnt() <= 0;
}

}  // namespace

void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;
    if (TimeBombItem::m_Count > 0) {
        const auto board = std::ranges::find_if(MatchMgr->m_ListBoard, HasRunOut);
        if (board != MatchMgr->m_ListBoard.end()) {
            MissionMgr->IsTimeBombOver = true;
            MissionMgr->TimeBombOver = (*board)->m_item;
        }
    }
    MatchMgr->SetStep(StepType::IceCream);
}
