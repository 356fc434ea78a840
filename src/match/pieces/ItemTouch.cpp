#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/JellyMon.h"
#include "screens/stage/TutorialManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

const engine::ResetOnUnload kReset([] {
    Item::OnClickItem.Clear();
    Item::SwitchStart = Item::SwitchingTouch = false;
    Item::Swap_A = Item::Swap_B = nullptr;
});

}  // namespace

bool Item::IsTouchAllowed() {
    const MatchManager& match = *MatchManager::Instance();
    return match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait && !JellyMon::JellyMon_Fly &&
           (TutorialManager::Instance()->isTutorial || !engine::GetInput().IsPointerOverUi());
}

bool Item::CheackNeighbor(const Item* _item) const {
    return _item &&
           std::ranges::any_of(m_Board->Sides(), [_item](const Board* cell) { return cell && cell->m_item == _item; });
}

void Item::OnPointerDown(const engine::PointerEvent& event) {
    // `Swap_A` and `Swap_B` name the pair of a swap for as long as it slides: its combination reads them.
    if (event.button != engine::MouseButton::Left || !IsTouchAllowed() || m_MatchMgr->isSwitching) return;
    OnClickItem(this);

    const TouchState mode = m_MatchMgr->m_TouchState;
    if (mode == TouchState::Switching || mode == TouchState::JellyMonDrop) {
        Swap_A = this;
        SwitchStart = mode == TouchState::Switching;
        SwitchingTouch = false;
    } else if (mode == TouchState::CashItemUse) {
        m_UIMgr->CashItemUse(m_Board);
    }
}

void Item::OnPointerEnter(const engine::PointerEvent& /*event*/) {
    // Unlike a finger, a mouse also comes by without being pressed.
    if (!engine::GetInput().IsPointerHeld() || !IsTouchAllowed() || Swap_A == this) return;

    const TouchState mode = m_MatchMgr->m_TouchState;
    if (mode == TouchState::JellyMonDrop) {
        Swap_B = this;
        SwitchingTouch = true;
    } else if (mode == TouchState::Switching && SwitchStart && Swap_A && Swap_A->CheackNeighbor(this)) {
        Swap_B = this;
        SwitchStart = false;
        SwitchingTouch = true;
        m_MatchMgr->Switching(Swap_A.Get(), this);
    }
}

void Item::OnPointerUp(const engine::PointerEvent& /*event*/) {
    // Wherever and whenever the finger lifts, the drag is over: the next touch must not finish it.
    SwitchStart = false;
    if (m_MatchMgr->m_TouchState == TouchState::JellyMonDrop && Swap_A == this) JellyMon::JellyMonDrop(m_Board);
}
