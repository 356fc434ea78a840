#include "match/pieces/BonusItem.h"

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/MatchManager.h"

void BonusItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    if (!m_SpriteRotate) return;
    Node& picture = m_SpriteRender->GetNode().SetLocalRotation(0);
    tween::Rotate(picture, LooksRandom().CoinFlip() ? -360 : 360, 0.4f).SetEase(Ease::OutCubic);
}

int BonusItem::GetDestoryScore(bool /*combo*/) {
    return DestoryScore * m_MatchMgr->BonusComboCnt++;
}

void BonusCrossItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_BonusCross(m_Board, std::move(Complete));
}

void BonusBombItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_BonusBomb(m_Board, 1, std::move(Complete));
}
