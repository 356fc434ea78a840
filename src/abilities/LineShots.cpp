/*
 * Fires lines of bursts that run outwards from a cell, straight or diagonally. Each direction is a
 * coroutine of its own, so the arms advance side by side and one that is stopped does not hold up
 * the others. Jam is carried from cell to cell along an arm.
 */
#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/TwinLineEffect.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/pieces/Item.h"

using enum SQR_DIR;

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineXEffect(board->GetBoardPos(), color, 1);
    Shoot(*board, {LEFT, RIGHT}, SerialBrustDelay);
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineYEffect(board->GetBoardPos(), color, 1);
    Shoot(*board, {TOP, BOTTOM}, SerialBrustDelay);
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), color, 1);
    Shoot(*board, {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}, kDiagonalDelay);
}

void AbilityManager::FireLine(ItemType type, Board* board, ColorType color) {
    // Other types, None included, fire nothing, so callers can pass on whatever type they hold.
    if (type == ItemType::Line_X) Ability_LineX(board, color);
    if (type == ItemType::Line_Y) Ability_LineY(board, color);
    if (type == ItemType::Line_C) Ability_Cross(board, color);
}

void AbilityManager::Shoot(Board& from, std::initializer_list<SQR_DIR> directions, float delay) {
    SoundManager::Instance()->PlayEffect("line");
    // Starts at the neighbour, so the centre cell is left to the caller. At the edge the neighbour
    // is null and the shot ends at once.
    for (const SQR_DIR dir : directions) StartRoutine(Shot_Dir(from[dir], dir, delay, from.IsJamBoard));
}

Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam) {
    return BigShot_Dir(board, dir, delay, jam, false);
}

Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne) {
    for (Board* cell = board; cell; cell = (*cell)[dir]) {
        BurstCell(*cell);
        // Tested after the hit: a Spiral or S_Tree is struck itself, then ends the line.
        if (cell->m_item && cell->m_item->m_ItemType == ItemType::Spiral) {
            m_EffectMgr->ItemSpecialEffect(cell->m_item->GetNode().Position());
            co_return;
        }
        if (cell->GetPanel(PanelType::S_Tree)) co_return;
        // The result decides whether the next cell is offered jam.
        jam = cell->JamPanelCreateCountinue(jam);

        // With noWaitOne the first cell is followed by one frame instead of the full delay.
        const engine::Wait pause = noWaitOne && cell == board ? NextFrame() : Seconds(delay);
        co_await pause;
    }
}
