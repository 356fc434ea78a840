/*
 * Animates the two pieces of a combination before it goes off: they swell in place, or are pushed
 * apart under bolts and later pulled together. The tweens run on after the call returns, so a
 * caller that needs them finished has to wait.
 */
#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/pieces/Item.h"

namespace {

constexpr float kMoveTime = 0.3f;

void Swell(Item& item, float size) {
    tween::Scale(item.GetNode(), size, kMoveTime).SetEase(Ease::OutBack);
}

/// The way in the world from one piece's cell to its neighbour's.
Vec3 Towards(const Board& from, const Board& to) {
    // Rows count downwards while the world's y goes up, hence the swapped order: from row 2 to row
    // 3 gives a y of -1.
    return {to.X() - from.X(), from.Y() - to.Y(), 0};
}

}  // namespace

void AbilityManager::CombineEffect(Item* itemA, Item* itemB) {
    MoveForward(*itemA, 1);
    Swell(*itemA, 2);
    Swell(*itemB, 0.5f);
}

void AbilityManager::StartCombineEffect(Item* itemA, Item* itemB, float size, float dist, int effectCount) {
    for (const auto& [item, other] : {std::pair(itemA, itemB), std::pair(itemB, itemA)}) {
        MoveForward(*item, 1);
        Swell(*item, size);
        // Away from the other piece: with A to the left of B, A goes left and B goes right, each
        // by `dist`.
        const Vec3 apart = item->GetNode().Position() + Towards(*other->m_Board, *item->m_Board) * dist;
        tween::Move(item->GetNode(), apart, kMoveTime).SetEase(Ease::OutBack);
    }
    for (int i = 0; i < effectCount; ++i) {
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(itemA->GetNode(), itemB->GetNode(), 0.7f, kBoltRange,
                                                        RainbowConvertEffect::Follow_Object, [] {});
    }
    SoundManager::Instance()->PlayEffect("electricity");
}

void AbilityManager::EndCombineEffect(Item* itemA, Item* itemB) {
    SoundManager::Instance()->PlayEffect("swish");
    // With a piece missing, the sound is all that happens.
    if (!itemA || !itemB) return;
    const Vec3 middle = (itemA->GetNode().Position() + itemB->GetNode().Position()) / 2.f;
    for (Item* item : {itemA, itemB}) tween::Move(item->GetNode(), middle, kMoveTime).SetEase(Ease::InBack);
}
