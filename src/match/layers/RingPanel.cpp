/*
 * Turns the piece in the ring's cell into a line piece, in a routine that may outlast the answer
 * to the hit.
 */
#include "match/layers/RingPanel.h"

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"

void RingPanel::Brust(Board* arroundRoot, Answer Complete) {
    StartRoutine(Co_Brust(arroundRoot));
    Complete(true, this);
}

Routine RingPanel::Co_Brust(Board* feeder) {
    Board& cell = *m_Board;
    // Stays up until the new piece is in place, since the answer no longer holds the turn.
    cell.IsItemBrusting = true;
    if (feeder) {
        cell.ItemDestroy();  // a piece that the stage file has put under the ring would be left lying on the field
        cell.ItemDrop(feeder, false);
    }
    while (cell.IsDropAnim) co_await NextFrame();

    EffectManager::Instance()->ItemChangeEffect(cell.GetBoardPos());
    SoundManager::Instance()->PlayEffect("tm");
    cell.GenItem(RulesRandom().CoinFlip() ? ItemType::Line_Y : ItemType::Line_X, m_Color, false, false, false);
    cell.m_matchMgr->ScoreTextShow(DestoryScore, &cell, m_Color);
    cell.IsMatchingCheck = true;
    cell.IsItemBrusting = false;
    // Must come last, as giving the layer back ends its routines, this one included.
    cell.PanelDestroy(this);
}
