/*
 * Spins a bonus piece in as it appears and hands its burst to an ability, while its score grows
 * through a counter kept in the match manager.
 */
#include "match/pieces/BonusItem.h"

#include <utility>

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/Numbers.h"
#include "match/MatchManager.h"

void BonusItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    if (!m_SpriteRotate) return;
    Node& picture = m_SpriteRender->GetNode().SetLocalRotation(0);
    tween::Rotate(picture, LooksRandom().CoinFlip() ? -360 : 360, 0.4f).SetEase(Ease::OutCubic);
}

// Each call moves the shared count on, so ask once per burst. The old count is the factor: with a
// `DestoryScore` of 100, counts of 1, 2 and 3 give 100, 200 and 300.
int BonusItem::GetDestoryScore(bool /*combo*/) {
    const int factor = std::exchange(m_MatchMgr->BonusComboCnt, SaturatingAdd(m_MatchMgr->BonusComboCnt, 1));
    return SaturatingMultiply(DestoryScore, factor);
}

void BonusCrossItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_BonusCross(m_Board, std::move(Complete));
}

void BonusBombItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_BonusBomb(m_Board, 1, std::move(Complete));
}
