/*
 * Lowers the goals as pieces and layers report them and judges whether the stage is won or lost. A
 * report goes through `Collect`, which picks a slot, and the end of the icon's flight calls
 * `ShowCollected` with that same slot. Both goal lists must therefore keep the same order and
 * length while icons fly.
 */
#include "match/MissionManager.h"

#include <algorithm>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "frame/Numbers.h"
#include "frame/sound/SoundManager.h"
#include "match/GoalKinds.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

/// Icons that fly to one goal together take this many different speeds.
constexpr int kIconSpeeds = 6;

}  // namespace

void MissionManager::OnStart() {
    Matchmgr = MatchManager::Instance();
    MatchUI = UI_ThreeMatch::Instance();
}

bool MissionManager::IsCounted(MissionType type) const {
    return IsGoalCounted(*m_stage, type);
}

void MissionManager::MissionApply(Node& target, MissionType type, MissionKind kind) {
    if (!IsCounted(type)) return;
    const int slot = Collect(kind);
    if (slot < 0) return;
    // Jam sends no icon, so its displayed count drops at once.
    if (kind == MissionKind::Jam) return ShowCollected(slot);

    // The flight runs on this component, so it ends with the stage.
    StartRoutine(MatchUI->GetMissionItemAnim(target.Position(), slot, kind, NextInSequence(slot),
                                             type == MissionType::Food, [this, slot] { ShowCollected(slot); }));
}

void MissionManager::MissionApply_Stele(Node& target, MissionType /*type*/, MissionKind kind, int steletype) {
    // Unlike `MissionApply`, this asks for no family flag.
    const int slot = Collect(kind);
    if (slot < 0) return;
    StartRoutine(MatchUI->GetMissionItemAnim_Stele(target.Position(), slot, kind, NextInSequence(slot), true, steletype,
                                                   [this, slot] { ShowCollected(slot); }));
}

int MissionManager::Collect(MissionKind kind) {
    for (int slot = 0; slot < std::ssize(List_MsInfo_PC); ++slot) {
        MissionInfo& goal = List_MsInfo_PC[slot];
        // Met goals are passed over: with counts of 0 and 3 for the same kind, the second slot is
        // taken and drops to 2. No count falls below 0.
        if (goal.kind != kind || goal.count <= 0) continue;
        --goal.count;
        return slot;
    }
    return -1;
}

void MissionManager::ShowCollected(int slot) {
    --List_MsInfo_UI[slot].count;
    MatchUI->MissionUpdate(slot, List_MsInfo_UI[slot]);
}

int MissionManager::NextInSequence(int slot) {
    // Returns the old place and stores the next: 0 to 5 in turn, then 0 again.
    return std::exchange(oder_speed[slot], (oder_speed[slot] + 1) % kIconSpeeds);
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (!IsCounted(type) || goal == List_MsInfo_PC.end()) return;
    const int slot = static_cast<int>(goal - List_MsInfo_PC.begin());
    // Both counts grow by the same amount, so icons still in flight keep their lead over the
    // display. Unlike `Collect`, this takes the first goal of the kind even if it is already met.
    goal->count = SaturatingAdd(goal->count, cnt);
    List_MsInfo_UI[slot].count = SaturatingAdd(List_MsInfo_UI[slot].count, cnt);
    MatchUI->MissionUpdate(slot, List_MsInfo_UI[slot]);
}

int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

bool MissionManager::CheckMissionClear() const {
    // Does not wait for icons in flight. A stage without goals counts as won.
    return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

bool MissionManager::CheckMissionFail() {
    // Does not look at the goals, so a win on the last move has to be checked for first. If a bomb
    // and the moves run out together, the bomb is the reason given.
    if (!IsTimeBombOver && m_stage->limit_Move > 0) return false;
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
    StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
    if (IsTimeBombOver && TimeBombOver) {
        EffectManager& effects = *EffectManager::Instance();
        // Copied before the waits, so the later effects do not need the bomb to be there still.
        const Vec3 position = TimeBombOver->GetNode().Position();
        effects.SignEffect(TimeBombOver->m_SpriteRender, 0.5f, 1);
        co_await Seconds(0.3f);
        effects.SmokeEffect(position);
        effects.BigBrustEffect(position);
        AbilityManager::Instance()->Shake(0.3f);
        SoundManager::Instance()->PlayEffect("timebomb_explode");
        co_await Seconds(1);
    }
    // Runs with or without the explosion; when no bomb is left to show, there is no delay before
    // it.
    complete();
}
