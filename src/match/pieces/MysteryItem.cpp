/*
 * Its own burst plays effects as the flags allow, while a combined burst just records the
 * partner's type; both complete at once.
 */
#include "match/pieces/MysteryItem.h"

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"

void MysteryItem::Brust(Action Complete) {
    if (m_BrustEffect) m_EffectMgr->BonusItemChangeEffect(m_Board->GetBoardPos());
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    Complete();
}

void MysteryItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    Complete();
}
