#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/layers/RingPanel.h"
#include "match/pieces/Item.h"

Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
    Impact(*board);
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
    const ColorType color = PieceColor(*board);
    Impact(*board);
    board->Brust(false, 0, true, false);
    Ability_LineX(board, color);
    Ability_LineY(board, color);
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}

Routine AbilityManager::ColorThunder(Board* board, Action /*complete*/) {
    const ColorType color = PieceColor(*board);
    Impact(*board);
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!CanStrike(*cell, color)) continue;
        cell->Brust(false, 0, true, false);
        Bolt(board->GetNode(), cell->GetNode(), 0.4f, {});
        if (board->IsJamBoard) cell->JamPanelCreate(0.1f);
    }
    SoundManager::Instance()->PlayEffect("lightning");
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}
