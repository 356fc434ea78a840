/*
 * Line pieces delegate their burst to an ability on their cell, passing their colour, and tint a
 * directional light to match.
 */
#include "match/pieces/LineItem.h"

#include "abilities/AbilityManager.h"
#include "engine/effects/ParticleSystem.h"
#include "match/pieces/ItemManager.h"

namespace {

constexpr float kLightFrames = 3;

}  // namespace

void LineItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (!Light) return;
    Light->GetNode().SetActive(true);
    Light->SetTint(ItemManager::Instance()->GetColor(color));
    // The divisor is a float, so the fraction survives: index 1 gives about 0.33 and index 2 about
    // 0.67.
    Light->SetFrame(m_lightFrame / kLightFrames);
    Light->Play();
}

Item* LineItem::CreateShadow() {
    auto* shadow = static_cast<LineItem*>(Item::CreateShadow());
    // The light is switched off on the copy alone.
    if (shadow && shadow->Light) shadow->Light->GetNode().SetActive(false);
    return shadow;
}

void LineXItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_LineX(m_Board, m_Color);
    Complete();
}

void LineYItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_LineY(m_Board, m_Color);
    Complete();
}

void LineCItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_Cross(m_Board, m_Color);
    Complete();
}
