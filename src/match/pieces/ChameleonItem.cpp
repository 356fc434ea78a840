/*
 * Bursts with an optional effect and sound and completes at once, and restarts its glow in each
 * colour it takes.
 */
#include "match/pieces/ChameleonItem.h"

#include "abilities/effects/EffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/pieces/ItemManager.h"

void ChameleonItem::Brust(Action Complete) {
    // The effect gets the colour counted from zero: colour 1 goes over as 0.
    if (m_BrustEffect) m_EffectMgr->ChameleonEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    Complete();
}

void ChameleonItem::SetColor(ColorType color) {
    Item::SetColor(color);
    Light->SetTint(ItemManager::Instance()->GetColor(color));
    Light->Play();
}
