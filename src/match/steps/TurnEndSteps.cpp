/*
 * Picks the step that follows a finished turn, and translates the final steps into changes of the
 * match state.
 */
#include "match/steps/TurnEndSteps.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

void MissionStep::Step_Play() {
    isItemStep = false;
    // Asked first, because a cell that still waits for a check may yet burst and change the
    // result.
    if (std::ranges::any_of(MatchMgr->m_ListBoard, &Board::IsMatchingCheck)) {
        MatchMgr->SetStep(StepType::Matching);
    } else if (MissionMgr->CheckMissionClear()) {
        MatchMgr->SetStep(StepType::Clear);
    } else if (MissionMgr->CheckMissionFail()) {
        MissionMgr->MissionFailAnimation([this] { MatchMgr->SetStep(StepType::Fail); });
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}

void ClearStep::Step_Play() {
    // The step is entered again when bonus bursts settle. The state is no longer Playing then, so
    // the bonus time starts just once.
    if (MatchMgr->m_MatchState != MatchState::Playing) return;
    MatchMgr->SetBonusTimeRandomColor();
    MatchMgr->SetMatchState(MatchState::BonusTime);
}

void FailStep::Step_Play() {
    // A late burst reopens a turn that was already lost, and that is still one failure.
    if (MatchMgr->m_MatchState != MatchState::GameFail) MatchMgr->SetMatchState(MatchState::GameFail);
}

void ShufflingStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Shuffling);
}
