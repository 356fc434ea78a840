// Picking a full jelly monster up, its jump, and its landing.

#include "abilities/AbilityManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/JellyMon.h"
#include "screens/stage/TutorialManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

constexpr Vec3 kTowardsViewer{0, 0, -1};
constexpr float kJumpSeconds = 1;
constexpr float kJumpHeight = 2;

const engine::ResetOnUnload kReset([] {
    JellyMon::m_BrustJellyMon = nullptr;
    JellyMon::JellyMon_Fly = false;
});

/// Lets the node have that size at the top of the jump.
void InsertSwell(const Tween& jump, Node& node, float size) {
    constexpr float kHalf = kJumpSeconds / 2;
    jump.Insert(0, tween::Scale(node, size, kHalf).SetEase(Ease::OutCubic))
        .Insert(kHalf, tween::Scale(node, 1, kHalf).SetEase(Ease::InCubic));
}

}  // namespace

void JellyMon::OnPointerUp(const engine::PointerEvent& event) {
    Item::OnPointerUp(event);
    const bool isTapped = IsTouchAllowed() && Swap_A == this && !SwitchingTouch;
    if (!isTapped || !m_IsFull() || m_MatchMgr->m_TouchState == TouchState::CashItemUse) return;

    const bool isPickedUp = !m_BrustJellyMon;
    if (isPickedUp) {
        TutorialManager::Instance()->Tutorial_End();
        m_MatchMgr->HintInit();
    }
    m_UIMgr->JellyMon_Select(isPickedUp);
    m_MatchMgr->m_TouchState = isPickedUp ? TouchState::JellyMonDrop : TouchState::Switching;
    m_BrustJellyMon = isPickedUp ? this : nullptr;
}

void JellyMon::JellyMonDrop(Board* bd) {
    if (!m_BrustJellyMon || SwitchingTouch || !IsTouchAllowed()) return;
    if (bd->m_item && bd->m_item->m_ItemType == ItemType::JellyMon) return;
    m_BrustJellyMon->Jump(bd);
}

void JellyMon::Jump(Board* bd) {
    JellyMon_Fly = true;
    SoundManager::Instance()->PlayEffect("jellymon_jump");
    m_UIMgr->JellyMon_Select(false);

    Node& node = GetNode();
    node.KillTweens();
    node.SetPosition(node.Position() + kTowardsViewer);
    m_actor->SetLocalScale({m_Board->X() < bd->X() ? 1 : -1, 1});
    Animation_Fly();

    const Vec3 end = bd->GetBoardPos() + kTowardsViewer;
    const Tween jump = tween::Sequence(m_MatchMgr->GetNode());
    InsertSwell(jump, node, 1.5f);
    jump.Insert(0, tween::Jump(node, end, kJumpHeight, 1, kJumpSeconds));

    const Handle shadow(static_cast<JellyMon*>(CreateShadow()));
    if (shadow) {
        shadow->Animation_Fly();
        InsertSwell(jump, shadow->GetNode(), 0.8f);
        jump.Insert(0, tween::Move(shadow->GetNode(), end, kJumpSeconds).SetEase(Ease::Linear));
    }
    jump.OnComplete([monster = Handle(this), bd, shadow] {
        Land(monster, bd);
        if (shadow) shadow->DestoryShadow();
    });
}

void JellyMon::Land(const Handle<JellyMon>& monster, Board* bd) {
    JellyMon_Fly = false;
    // Also puts away a booster that was chosen during the jump.
    UI_ThreeMatch::Instance()->OnClickItemBlock();
    if (!monster) return;

    if (monster->m_Board->IsJamBoard) bd->JamPanelCreate(0);
    const ColorType color = monster->GetRandomColor();
    monster->m_EatCnt = 0;
    monster->SetColor(color);

    // An ability that the blast sets off may let the board fall again before the monster has left its old cell.
    monster->m_Board->IsDropAnim = true;
    // The turn begins now, so that nothing can be swapped while the landing cell bursts.
    monster->m_MatchMgr->SetStep(StepType::Matching);
    monster->m_AbilityMgr->Ability_JellyMon(bd, 1, [monster, bd, color] {
        if (monster) monster->m_Board->ItemDestroy();
        bd->GenItem(ItemType::JellyMon, color, false, false, false);
        bd->IsMatchingCheck = true;
    });
}
