/*
 * Takes a food piece off the board through `Take`, which completes after half a second, and
 * reports to the missions which food it was.
 */
#include "match/pieces/FoodItem.h"

#include "abilities/effects/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/MissionManager.h"

void FoodItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    m_Effect->SetActive(true);
}

void FoodItem::Take(Action Complete) {
    StartRoutine(Co_Take(std::move(Complete)));
}

Routine FoodItem::Co_Take(Action Complete) {
    m_Effect->SetActive(false);
    m_SpriteRender->GetNode().SetLocalDepth(-2);
    co_await Seconds(0.5f);
    SoundManager::Instance()->PlayEffect("food_down");
    Complete();
}

void FoodItem::MissionApply() {
    if (m_MissionApplied) return;
    m_EffectMgr->BonusItemChangeEffect(GetNode().Position());
    Item::MissionApply();
    // Foods and their goals must be listed in the same order: the type two places after
    // `Misson_Food1` reports the kind two places after `StrawberryCake`.
    const int food = static_cast<int>(m_ItemType) - static_cast<int>(ItemType::Misson_Food1);
    const MissionKind kind{static_cast<int>(MissionKind::StrawberryCake) + food};
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::Food, kind);
}
