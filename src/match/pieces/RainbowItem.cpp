/*
 * Runs the rainbow ability from its cell and keeps that cell flagged until the ability reports
 * back. The aura turns at a speed that PlayEffect raises and StopEffect or Init lowers.
 */
#include "match/pieces/RainbowItem.h"

#include <cmath>

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"

namespace {

const engine::ResetOnUnload kReset([] { RainbowItem::m_BurstCount = 0; });

}  // namespace

void RainbowItem::OnUpdate() {
    if (!m_AuraEffect) return;
    // The remainder keeps the angle within one turn, so it loses no precision over a long stage.
    m_AuraEffect->SetLocalRotation(std::fmod(m_AuraEffect->LocalRotation() - m_AuraEffectSpeed * kDeltaTime, 360.f));
}

void RainbowItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    ShowLayers(true);
    StopEffect();
}

void RainbowItem::Brust(Action Complete) {
    m_Board->IsDropAnim = true;  // other abilities pass over the cell
    // The cell is captured rather than the piece, which may be gone by then. The flag is still set
    // while Complete runs.
    m_AbilityMgr->Ability_Rainbow(m_Board, [cell = m_Board, Complete = std::move(Complete)] {
        Complete();
        cell->IsDropAnim = false;
    });
}

Item* RainbowItem::CreateShadow() {
    auto* shadow = static_cast<RainbowItem*>(Item::CreateShadow());
    if (shadow) shadow->ShowLayers(false);
    return shadow;
}

void RainbowItem::PlayEffect() {
    m_AuraEffectSpeed = kWhirlSpeed;
}

void RainbowItem::StopEffect() {
    m_AuraEffectSpeed = kIdleSpeed;
}

void RainbowItem::ShowLayers(bool visible) {
    for (SpriteRenderer* layer : {m_spriteAni1, m_spriteAni2}) {
        if (layer) layer->GetNode().SetActive(visible);
    }
}
