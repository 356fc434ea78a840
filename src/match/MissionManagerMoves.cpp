// The moves left, and playing on after a failure.

#include "frame/Numbers.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/TimeBombItem.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

// Compared for equality after a move is taken, so the warning comes on the step from 6 to 5 and
// not on the moves below.
constexpr int kMovesAtWarning = 5;
constexpr int kContinueMoves = 5;
constexpr float kSecondsPerAddedMove = 0.15f;

/// The offer for a bomb that ran out adds to every counter; the other only lets each last for the added moves.
void DelayTimeBombs(const MatchManager& match, bool isForBombs) {
    for (const Board* cell : match.m_ListBoard) {
        auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_item);
        // A cell without a piece is skipped too, as a cast of null gives null.
        if (!bomb) continue;
        if (isForBombs) {
            // A bomb at 2 goes to 7 here but to 5 in the other branch, where one at 8 stays at 8.
            bomb->TimeBombCnt(SaturatingAdd(bomb->TimeBombCnt(), kContinueMoves));
        } else if (bomb->TimeBombCnt() < kContinueMoves) {
            bomb->TimeBombCnt(kContinueMoves);
        }
    }
}

}  // namespace

void MissionManager::MoveLimitInit() {
    MatchUI->MoveCountSetting(m_stage->limit_Move);
}

void MissionManager::MoveLimitApply() {
    // With nothing left the counter stays put, so it never goes below zero here.
    if (m_stage->limit_Move <= 0) return;
    MatchUI->MoveCountSetting(--m_stage->limit_Move);
    if (m_stage->limit_Move == kMovesAtWarning) MatchUI->MoveWarning();
}

// Changes only the number shown; `limit_Move` keeps its value.
void MissionManager::ApplyOfBonusTime(int remainmove) {
    MatchUI->MoveCountSetting(remainmove);
}

void MissionManager::MoveAddCnt(MoveAddType /*type*/, int add, Action endAction) {
    MatchUI->MovePlusAni(add, [inThisStage = Handle(this), add, endAction = std::move(endAction)] {
        // The animation may outlast this manager; then neither the moves nor `endAction` follow.
        if (inThisStage) inThisStage->StartRoutine(inThisStage->Co_MoveAddCnt(add, endAction));
    });
}

Routine MissionManager::Co_MoveAddCnt(int add, Action endAction) {
    for (int i = 0; i < add; ++i) {
        MatchUI->MoveCountSetting(++m_stage->limit_Move);
        co_await Seconds(kSecondsPerAddedMove);
    }
    if (endAction) endAction();
}

void MissionManager::ContinueBonus(GameContinueType continueType) {
    const bool isForBombs = continueType >= GameContinueType::Bomb_MovePlus;
    const auto first = isForBombs ? GameContinueType::Bomb_MovePlus : GameContinueType::MovePlus;
    // The distance from the first offer of its family is the number of gifts, so the order of the
    // enumerators matters.
    const int gifts = static_cast<int>(continueType) - static_cast<int>(first);
    const Action playOn = [=, this] {
        IsTimeBombOver = false;
        DelayTimeBombs(*Matchmgr, isForBombs);
        Matchmgr->Continue_BonusItem(gifts, [this] { Matchmgr->SetMatchState(MatchState::Playing); });
    };
    // The bomb offer only tops up to five: with 3 moves left it adds 2, with 8 it gives -3 and
    // play goes on at once. The other offer adds five whatever is left.
    const int add = isForBombs ? SaturatingAdd(kContinueMoves, -std::int64_t{m_stage->limit_Move}) : kContinueMoves;
    if (add > 0) {
        MoveAddCnt(MoveAddType::Continue, add, playOn);
    } else {
        playOn();
    }
}
