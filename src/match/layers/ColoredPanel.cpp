/*
 * Gives a layer its colour from the def number and lets a cracker break by that colour.
 * Panel::Init must come first, since a random colour is drawn through m_Board.
 */
#include "match/layers/ColoredPanel.h"

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/Item.h"

void ColoredPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void ColoredPanel::SetColorSprite(int def) {
    m_Color = static_cast<ColorType>(def);
    if (m_Color == ColorType::Rnd) m_Color = m_Board->m_matchMgr->GetRandomColor();
    SetSprite(static_cast<int>(m_Color));
}

void CrackerPanel::Brust(Board* arroundRoot, Answer Complete) {
    // No arroundRoot means a direct hit, which needs no matching colour; a Bottle_Cage on the cell
    // refuses both kinds.
    const bool breaksIt = !arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color);
    if (!breaksIt || m_Board->GetPanel(PanelType::Bottle_Cage)) return Complete(false, this);

    // The number given as defence is a colour, so it is cleared at once and not counted down:
    // colour 4 does not mean four hits.
    Defence = 0;
    EffectManager::Instance()->CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    SoundManager::Instance()->PlayEffect("cracker_destroy");
    Complete(true, this);
}

void CrackerPanel::MissionApply() {
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::OrderN, MissionKind::Cracker);
}
