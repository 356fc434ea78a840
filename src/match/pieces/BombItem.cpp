/*
 * Tints the bomb's optional light along with its picture, and leaves the blast and its completion
 * to the ability manager.
 */
#include "match/pieces/BombItem.h"

#include "abilities/AbilityManager.h"
#include "engine/effects/ParticleSystem.h"
#include "match/pieces/ItemManager.h"

void BombItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (Light) Light->SetTint(ItemManager::Instance()->GetColor(color));
}

void BombItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_Bomb(m_Board, this, 1, true, std::move(Complete));
}
