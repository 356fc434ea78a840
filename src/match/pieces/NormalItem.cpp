/*
 * Effect, sound and score of a burst each depend on a flag of their own, and completion is
 * reported before either burst method returns.
 */
#include "match/pieces/NormalItem.h"

#include "abilities/effects/EffectManager.h"
#include "frame/Numbers.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

void NormalItem::Brust(Action Complete) {
    if (m_BrustEffect) m_EffectMgr->PieceEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    Complete();
}

void NormalItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    Complete();
}

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    // With a base score of 10 and a combo count of 3 this gives 30; a huge product saturates
    // instead of overflowing.
    return combo ? SaturatingMultiply(DestoryScore, m_MatchMgr->ComboCnt) : DestoryScore;
}

void NormalItem::MissionApply() {
    if (m_MissionApplied) return;
    Item::MissionApply();
    // Colours outside this range have no goal, and the cast below would name a wrong one.
    if (m_Color < ColorType::RED || m_Color > ColorType::ORANGE) return;
    // The six colour goals have the numbers of their colours.
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::OrderN, static_cast<MissionKind>(m_Color));
}
