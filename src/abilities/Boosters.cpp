#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/layers/RingPanel.h"
#include "match/pieces/Item.h"

// The board takes swaps while the display plays a booster's scene. Pieces must not trade cells while they burst, so a
// swap that is sliding finishes first, and no other begins until the board has settled.
Routine AbilityManager::BeginBooster(Board* board) {
    while (m_MatchMgr->isSwitching) co_await NextFrame();
    if (m_MatchMgr->m_StepType == StepType::Wait) ResumeMatching();
    Impact(*board);
}

Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
    co_await BeginBooster(board);
    if (RingPanel* ring = board->IsRingBoard ? board->GetPanel<RingPanel>() : nullptr) {
        ring->Brust(nullptr, [this, board, ring](bool, Panel*) {
            board->IsRingBoard = false;
            std::erase(Board::ListRingPanel, ring);
            ResumeMatching();
        });
    } else {
        board->Brust(false, 0, true, false);
    }
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}

Routine AbilityManager::CrossBomb(Board* board, Action /*complete*/) {
    co_await BeginBooster(board);
    const ColorType color = PieceColor(*board);
    board->Brust(false, 0, true, false);
    Ability_LineX(board, color);
    Ability_LineY(board, color);
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}

Routine AbilityManager::ColorThunder(Board* board, Action /*complete*/) {
    co_await BeginBooster(board);
    const ColorType color = PieceColor(*board);
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!CanStrike(*cell, color)) continue;
        cell->Brust(false, 0, true, false);
        Bolt(board->GetNode(), cell->GetNode(), 0.4f, [] {});
        if (board->IsJamBoard) cell->JamPanelCreate(0.1f);
    }
    SoundManager::Instance()->PlayEffect("lightning");
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}
