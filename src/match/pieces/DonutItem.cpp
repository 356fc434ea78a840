/*
 * Plays its effect and sound, completes at once, and reports one donut to the missions.
 */
#include "match/pieces/DonutItem.h"

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MissionManager.h"

void DonutItem::Brust(Action Complete) {
    m_EffectMgr->DonutEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("defense_destroy");
    Complete();
}

void DonutItem::MissionApply() {
    // The base call below sets this flag, so a second call reports nothing.
    if (m_MissionApplied) return;
    Item::MissionApply();
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::OrderN, MissionKind::Donut);
}
