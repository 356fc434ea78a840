/*
 * Strikes the listed bottle cages from last to first, then plays its own effects and completes.
 */
#include "match/pieces/KeyItem.h"

#include <ranges>

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ItemEffect.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/layers/BottleCagePanel.h"

void KeyItem::Brust(Action Complete) {
    for (BottleCagePanel* cage : Board::ListBottlePanel | std::views::reverse) cage->BottleBrust(this);
    // The list is read after the strikes, so a cage that has left it by then counts as gone.
    if (Board::ListBottlePanel.empty() && m_BrustEffect) {
        m_EffectMgr->GetDefaultEffect()->Play(m_Board->GetBoardPos(), ItemEffectType::Shine, m_Color);
    }
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    Complete();
}
