/*
 * Shows one goal of a stage: its picture, and either the number still to collect or a check mark.
 * SetInfo fills in everything at the start, and later counts come through SetLabel, which swaps
 * the number for the mark and starts or stops the hit effect. The picture's name is looked up by
 * the goal's kind in a fixed table.
 */
#include "screens/stage/GoalItem.h"

#include "engine/Input.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/AtlasManager.h"

namespace {

// clang-format off
/// By `MissionKind`.
constexpr std::string_view kSpriteNames[] = {
    "",
    "item_01", "item_02", "item_03", "item_04", "item_05", "item_06",
    "item_donut", "item_spiral",
    "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01", "panel_cracker_rnd", "panel_bottle_01",
    "panel_s_tree_01",
    "Mission_L", "Mission_LL",
    "Mission_C", "Mission_LC", "Mission_CC",
    "Mission_B", "Mission_BL", "Mission_BC", "Mission_BB",
    "Mission_R", "Mission_LR", "Mission_CR", "Mission_BR", "Mission_RR",
    "Mission_TimeBomb", "panel_wafer_01",
    "Food_01", "Food_02", "Food_03", "Food_04", "Food_05", "Food_06",
    "Mission_Bear", "panel_icecream_01", "panel_jam", "panel_Stele",
};
// clang-format on
static_assert(std::size(kSpriteNames) == static_cast<std::size_t>(MissionKind::Stele) + 1);

}  // namespace

std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A kind outside the table gives an empty name rather than a read past the end.
    return index < std::size(kSpriteNames) ? kSpriteNames[index] : "";
}

void GoalItem::SetInfo(const MissionInfo& info) {
    m_info = info;
    SetSprite(info.kind);
    SetLabel(info.count, false, false);
}

void GoalItem::SetSprite(MissionKind kind) {
    m_sprite->SetSprite(AtlasManager::Instance()->GetSprite(GetMissionSpriteName(kind)));
}

// Zero and below both count as met: the number is hidden with its old text and the check mark
// appears. A call with `eff` false also stops an effect that is still playing.
void GoalItem::SetLabel(int num, bool /*per*/, bool eff) {
    const bool isMet = num <= 0;
    if (!isMet) m_count->SetText(std::to_string(num));
    m_count->GetNode().SetActive(!isMet);
    m_check->GetNode().SetActive(isMet);
    PlayHitEffect(eff);
}

void GoalItem::OnUpdate() {
    // The I key previews the effect.
    if (engine::GetInput().TypedText().find_first_of("iI") != std::string::npos) PlayHitEffect(true);
}

void GoalItem::PlayHitEffect(bool play) {
    if (!m_hitEffect) return;
    if (play) {
        m_hitEffect->Play();
    } else {
        m_hitEffect->Stop();
    }
}
