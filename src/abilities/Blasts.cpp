/*
 * Sets off area blasts around a centre cell: an effect plays, timed waits let it show, then cells
 * around the centre are burst. The Ability_ functions with a Co_ twin only start that coroutine
 * and move the completion action into it, while the bonus cross runs to its end within the call.
 * The cake and jelly blasts keep SpecialEffect true on the match manager from their first step to
 * their last, across all waits between. Completion is reported at a different point in each blast,
 * often before the last cells have burst.
 */
#include <cmath>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/TwinLineEffect.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/layers/CakePanel.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"

using enum SQR_DIR;

namespace {

constexpr float kBonusEffectSize = 0.8f;
constexpr int kCakeRings = 7;  // enough to reach every edge from anywhere

/// The cells at that distance straight above, below, left and right.
std::vector<Board*> Tips(Board& centre, int distance) {
    std::vector<Board*> tips;
    for (const SQR_DIR dir : {TOP, BOTTOM, LEFT, RIGHT}) {
        Board* tip = &centre;
        // The walk stops at the first missing neighbour, so a direction that leaves the board
        // yields no tip. From a cell one column in from the left edge, distance 2 gives no left
        // tip.
        for (int step = 0; tip && step < distance; ++step) tip = (*tip)[dir];
        if (tip) tips.push_back(tip);
    }
    return tips;
}

}  // namespace

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete) {
    StartRoutine(Co_Ability_Bomb(board, item, range, effect, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete) {
    // Read before the first wait, because the piece may be gone when the effect needs its colour.
    // Without a piece the colour is None.
    const ColorType color = item ? item->m_Color : ColorType::None;
    if (effect) {
        Blink(item, 0.5f);
        co_await Seconds(0.3f);  // from here on the piece may be gone
    }
    m_EffectMgr->BombEffect(board->GetBoardPos(), ItemManager::Instance()->GetColor(color), 1);
    if (effect) {
        co_await Seconds(0.3f);
        m_EffectMgr->PieceEffect(board->GetBoardPos(), color);
    }
    Boom(0.05f);
    // Runs before the rings spread, so a caller that removes its piece here does so at the moment
    // of the blast.
    complete();
    co_await BurstRings(board, range);
    // With range 1 the tips are the four cells two steps away in a straight line, which gives the
    // blast its points.
    BurstCells(Tips(*board, range + 1), *board);
}

void AbilityManager::Ability_BonusCross(Board* board, Action complete) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), PieceColor(*board), kBonusEffectSize);
    SoundManager::Instance()->PlayEffect("line");
    for (const SQR_DIR dir : {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}) {
        BurstCell(*board);
        if (Board* neighbour = (*board)[dir]) neighbour->Brust(true, std::sqrt(SerialBrustDelay), true, false);
    }
    complete();
}

void AbilityManager::Ability_BonusBomb(Board* board, int /*range*/, Action complete) {
    StartRoutine(Co_Ability_BonusBomb(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board, Action complete) {
    // Taken before the wait, while the piece that gives the colour is still in the cell.
    const Color tint = ItemManager::Instance()->GetColor(PieceColor(*board));
    m_EffectMgr->BombEffect(board->GetBoardPos(), tint, kBonusEffectSize);
    co_await Seconds(0.3f);

    Boom(0.03f);
    for (Board* neighbour : Tips(*board, 1)) BurstCell(*neighbour);
    complete();
}

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    // The cell must be the top left one of the cake's 2x2 block. The others are reached from it,
    // and one that is missing or has no cake is skipped.
    for (const Board* cell : {board, board->Right(), board->Bottom(), board->BottomRight()}) {
        const CakePanel* quarter = cell ? cell->GetPanel<CakePanel>() : nullptr;
        if (quarter) m_EffectMgr->SignEffect(quarter->m_SpriteRender, 0.5f, 1);
    }
    co_await Seconds(0.5f);

    // Half a width to the right and half a height down from the top left cell is the point where
    // the four quarters meet.
    m_EffectMgr->BombBigEffect(board->GetBoardPos() +
                               Vec3(MatchDefine::BoardWidth, -MatchDefine::BoardHeight, 0) / 2.f);
    co_await Seconds(0.3f);

    SoundManager::Instance()->PlayEffect("bomb");
    RunOnce(complete);
    // Stays set through the waits of the whole wave, 7 rings at 0.15 s or about 1.05 s, and is
    // cleared after the last.
    CakePanel::CakePanelAbility = true;
    for (int ring = 1; ring <= kCakeRings; ++ring) {
        std::vector<Board*> cells = board->GetBoardAround2X2(ring, true);
        // Cells under a cake are dropped from each ring, so the wave passes over this cake and
        // others.
        std::erase_if(cells, [](const Board* cell) { return cell->IsCakeBoard; });
        BurstCells(cells, *board);
        co_await Seconds(0.15f);
    }
    CakePanel::CakePanelAbility = false;
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
    StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    Impact(*board);

    // A piece that would leave something of its own behind is simply replaced.
    const bool burstsLanding = !board->IsItemHaveNextItem();
    // Completion depends on this choice: a replaced piece reports at once, a bursting one after
    // its burst has ended.
    if (burstsLanding) {
        board->m_NextItemType = ItemType::JellyMon;  // keeps the burst piece in the cell, so that nothing falls in
        BurstCell(*board);
    } else {
        complete();
    }
    // Rings start at 1, so the landing cell is not hit twice. There is no wait between them: the
    // whole range is hit in one frame.
    for (int ring = 1; ring <= range; ++ring) BurstCells(board->GetBoardAround(ring, true), *board);
    if (burstsLanding) {
        while (board->IsItemBrusting) co_await NextFrame();
        board->m_NextItemType = ItemType::None;  // still set if the piece could not burst
        complete();
    }

    ResumeMatching();
    m_MatchMgr->SpecialEffect = false;
}
