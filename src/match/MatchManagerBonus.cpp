// The bonus time, between the last goal being met and the result: the moves that are left become bonus pieces, and
// every special piece on the board bursts.

#include <bitset>

#include "abilities/effects/EffectManager.h"
#include "frame/Numbers.h"
#include "frame/ObjectPool.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"
#include "match/steps/MatchingStep.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

using CellSet = std::bitset<MatchDefine::kCellCount>;

// Used for the pieces really made and for those only reckoned after a skip, so both follow the
// same even odds.
ItemType DrawBonusPiece() {
    return RulesRandom().CoinFlip() ? ItemType::BonusCross : ItemType::BonusBomb;
}

/// The cells whose pieces the bonus pieces on the board would burst.
CellSet ReachOfBonusPieces(const std::vector<Board*>& cells) {
    using enum SQR_DIR;
    // A cross marks its four diagonal neighbours and a bomb the four beside it. Being a set, it
    // holds a cell once however many pieces reach it.
    CellSet reached;
    const auto mark = [&reached](const Board* cell) {
        if (cell && cell->IsNowItemBrust()) reached.set(cell->Index());
    };
    for (const Board* cell : cells) {
        if (!cell->HoldsOpenPiece()) continue;
        if (cell->m_item->m_ItemType == ItemType::BonusCross) {
            for (const SQR_DIR dir : {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}) mark((*cell)[dir]);
        } else if (cell->m_item->m_ItemType == ItemType::BonusBomb) {
            for (const SQR_DIR dir : {TOP, BOTTOM, LEFT, RIGHT}) mark((*cell)[dir]);
        }
    }
    return reached;
}

}  // namespace

void MatchManager::BonusTime() {
    StartRoutine(Co_BonusTime());
}

void MatchManager::EnableMatchPause() {
    m_uiThree->m_MatchPause->SetActive(true);
}

Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await Seconds(0.8f);

    // With no moves left the music and the clear event are left out, and the skip is offered only
    // if a special piece is there to burst.
    int remaining = m_CSD.limit_Move;
    engine::RoutineHandle skipOffer;
    if (remaining <= 0) {
        co_await Seconds(1);
        if (GetSpecialItem()) EnableMatchPause();
    } else {
        co_await Seconds(0.3f);
        SoundManager::Instance()->PlayBGM("clear_bgm");
        co_await m_uiThree->StageClearEvent();
        m_uiThree->SetBonusTime();
        // The handle is kept so that the offer can be stopped below; otherwise a bonus time
        // shorter than this delay would end and the overlay would still appear.
        skipOffer = CallAfter(1, [this] { EnableMatchPause(); });
    }

    // Each pass turns one plain piece into a bonus piece and spends a move. When no plain piece is
    // free, the special pieces burst and the refill is awaited, which may bring new plain ones for
    // the moves that remain.
    while (remaining > 0 && !MatchPause) {
        if (Board* cell = GetNormalItemBoard()) {
            MissionManager::Instance()->ApplyOfBonusTime(--remaining);
            StartRoutine(CreateBonusItem(cell));
            co_await Seconds(0.1f);
            continue;
        }
        co_await Co_AllBrustSpecialPiece();
        co_await UntilSettled();
        if (!GetNormalItemBoard() && !GetSpecialItem()) break;  // nothing can bring a plain piece any more
    }
    co_await Co_AllBrustSpecialPiece();

    skipOffer.Stop();
    m_uiThree->m_MatchPause->SetActive(false);
    // Reached after a skip, even with no moves left, since special pieces may still be on the
    // board, and also when moves are left that no piece could take.
    if (MatchPause || remaining > 0) co_await Co_UpdateBonusScore(remaining);
    SetMatchState(MatchState::GameClear);
}

Routine MatchManager::UntilSettled() {
    while (m_StepType != StepType::Clear) co_await NextFrame();
}

Routine MatchManager::CreateBonusItem(Board* board) {
    // Conversions start 0.1 s apart but wait 0.2 s each, so they overlap. The count stays up until
    // the new piece exists, and `Co_AllBrustSpecialPiece` waits for zero so that it misses none.
    ++CreateCnt;
    board->IsItemBrusting = true;  // or the next move could be spent on the same piece
    SoundManager::Instance()->PlayEffect("create_bonus");
    EffectManager::Instance()->BonusItemChangeEffect(board->GetBoardPos());
    co_await Seconds(0.2f);

    board->IsItemBrusting = false;
    board->GenItem(DrawBonusPiece(), ColorType::None, false, true, true);
    --CreateCnt;
}

Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0) co_await NextFrame();

    // Bursts one piece about every 0.2 s, entering the matching phase each time to set the board
    // going. Once none is left it waits for the board to settle and looks again.
    while (!MatchPause && GetSpecialItem()) {
        GetSpecialItem()->Brust(false, 0, true, true);
        SetStep(StepType::Matching);
        co_await Seconds(0.2f);
        // The refill may make more.
        if (!MatchPause && !GetSpecialItem()) co_await UntilSettled();
    }
}

Routine MatchManager::Co_UpdateBonusScore(int remain_MoveCnt) {
    static_cast<MatchingStep&>(*m_DicStep.at(StepType::Matching)).CheckMatchCondition(m_ListBoard, false);
    co_await UntilSettled();

    int score = 0;
    for (int move = 0; move < remain_MoveCnt; ++move) {
        // Each unspent move is worth what a random bonus piece scores for being made and for being
        // destroyed. The piece exists only to be asked for these numbers and goes straight back to
        // the pool.
        Item& piece = *m_itemMgr->CreateItem(DrawBonusPiece());
        piece.m_MatchMgr = this;
        score = SaturatingAdd(SaturatingAdd(score, piece.CreateScore), piece.GetDestoryScore(true));
        ObjectPool::Instance()->Restore(piece.GetNode());
    }
    const CellSet reached = ReachOfBonusPieces(m_ListBoard);
    for (Board* cell : m_ListBoard) {
        // Reads the mark and clears it in one go, so no cell stays marked for a burst.
        const bool isMatched = std::exchange(cell->IsMatchBrust, false);
        // A cell adds its score once, even if it is reached, matched and special together.
        if (cell->HoldsOpenPiece() && (reached[cell->Index()] || isMatched || cell->m_item->IsSpecialItem())) {
            score = SaturatingAdd(score, cell->m_item->GetDestoryScore(true));
        }
    }
    if (score > 0) {
        // The sum stops at the limit of the type instead of wrapping round to a negative score.
        GameScore = SaturatingAdd(GameScore, score);
        m_uiThree->ScoreUpdate(GameScore);
    }
    co_await NextFrame();
}
