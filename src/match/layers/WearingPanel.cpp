/*
 * Handles a hit alike for every block that wears away; the constructors supply what differs as
 * traits. A hit lowers the defence by one, updates the picture, plays effect and sound, and calls
 * `OnHit`. The answer comes last, so that both the derived class and the cell find the defence
 * final.
 */
#include "match/layers/WearingPanel.h"

#include "abilities/effects/EffectManager.h"
#include "frame/Numbers.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MissionManager.h"

void WearingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void WearingPanel::Brust(Board* /*arroundRoot*/, Answer Complete) {
    // Under a bottle cage such a block refuses the hit: it keeps its defence, and `OnHit` does not
    // run.
    if (m_traits.isSafeInBottle && m_Board->GetPanel(PanelType::Bottle_Cage)) return Complete(false, this);
    Wear();
    OnHit();
    Complete(true, this);
}

void WearingPanel::Wear() {
    // A key opens a bottle cage whatever its defence, which a stage file may have put at the bottom of the range.
    SetSprite(Defence = SaturatingAdd(Defence, -1));
    // A block going from 2 to 1 shakes; one going from 1 to 0 does not.
    if (m_traits.shakes && Defence > 0) Shake(0.05f);
    (EffectManager::Instance()->*m_traits.effect)(m_Board->GetBoardPos(), Defence);
    SoundManager::Instance()->PlayEffect(m_traits.sound);
}

// Follows hits, not blocks: one that starts at 3 reports three times before it is gone.
void WearingPanel::MissionApply() {
    MissionManager::Instance()->MissionApply(GetNode(), m_traits.goalType, m_traits.goalKind);
}

BreadPanel::BreadPanel()
    : WearingPanel({.effect = &EffectManager::BreadEffect,
                    .sound = "bread_destroy",
                    .goalType = MissionType::OrderN,
                    .goalKind = MissionKind::Bread,
                    .shakes = true,
                    .isSafeInBottle = true}) {}

LollyCagePanel::LollyCagePanel()
    : WearingPanel({.effect = &EffectManager::LollyCageEffect,
                    .sound = "cage_destroy",
                    .goalType = MissionType::OrderN,
                    .goalKind = MissionKind::LollyCage}) {}

IceCagePanel::IceCagePanel()
    : WearingPanel({.effect = &EffectManager::IceCageEffect,
                    .sound = "ice_crush",
                    .goalType = MissionType::OrderN,
                    .goalKind = MissionKind::IceCage}) {}

WaferPanel::WaferPanel()
    : WearingPanel({.effect = &EffectManager::WaferEffect,
                    .sound = "w_crush",
                    .goalType = MissionType::Wafer,
                    .goalKind = MissionKind::Wafer}) {}
