/*
 * Plays its burst effect and sound without consulting the burst flags, and reports itself to the
 * spiral goal unless it was already applied.
 */
#include "match/pieces/SpiralItem.h"

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MissionManager.h"

void SpiralItem::Brust(Action Complete) {
    m_EffectMgr->SpiralEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("spiral_destroy");
    Complete();
}

void SpiralItem::MissionApply() {
    if (m_MissionApplied) return;
    Item::MissionApply();
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::OrderN, MissionKind::Spiral);
}
