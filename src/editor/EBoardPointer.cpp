// What the mouse does to an editor cell.

#include <algorithm>
#include <limits>

#include "editor/EBoard.h"
#include "editor/EditorManager.h"

namespace {

// The drag state is static and outlives the cells, so a list left filled would point at destroyed
// ones.
const engine::ResetOnUnload kReset([] {
    EBoard::List_EBoard.clear();
    EBoard::isDown = false;
    EBoard::isLeftDown = true;
});

}  // namespace

void EBoard::OnCreate() {
    Edit_Mgr = EditorManager::Instance();
}

void EBoard::OnPointerDown(const engine::PointerEvent& event) {
    if (event.button == engine::MouseButton::Middle) return;
    isDown = true;
    isLeftDown = event.button == engine::MouseButton::Left;
    // The pressed cell is painted through the same path as those the drag enters later.
    OnPointerEnter(event);
}

void EBoard::OnPointerEnter(const engine::PointerEvent&) {
    MouseOver = true;
    if (!isDown || !Edit_Mgr->SelectComp()) return;
    // A right drag leaves the list empty, so releasing the button makes no belt.
    if (!isLeftDown) return OnRightSingleDown();
    ListEboard_Add();
    OnLeftSingleDown();
}

void EBoard::OnPointerUp(const engine::PointerEvent&) {
    isDown = false;
    // Needs the drag's cells, so it runs before the list is cleared.
    ConveyerBeltSetting();
    ListEboard_Clear();
}

void EBoard::OnLeftSingleDown() {
    const Comp& entry = *Edit_Mgr->SelectComp();
    // The casts are unchecked: m_CompType must match the entry's actual class.
    switch (entry.m_CompType) {
        case CompType::Item: return SetItem(static_cast<const ItemComp*>(&entry), true);
        case CompType::Panel: return SetPanel_Click(static_cast<const PanelComp&>(entry));
        case CompType::Drop: return SetDropDir(static_cast<const DropComp*>(&entry), true);
        case CompType::Etc: return SetEtc(static_cast<const EtcComp&>(entry));
    }
}

void EBoard::OnRightSingleDown() {
    const Comp& entry = *Edit_Mgr->SelectComp();
    switch (entry.m_CompType) {
        case CompType::Item: return DeleteItem();
        case CompType::Panel: return DeletePanel(static_cast<const PanelComp&>(entry));
        case CompType::Drop: return DeleteDropDir();
        case CompType::Etc: return DeleteEtc();
    }
}

void EBoard::OnUpdate() {
    const float AxiScrollWheel = engine::GetInput().Wheel();
    // The wheel works on the cell under the mouse even when no entry is selected.
    if (!MouseOver || AxiScrollWheel == 0) return;
    if (Edit_Mgr->isControl) {
        ChangeWarpPair(AxiScrollWheel < 0 ? -1 : 1);
    } else {
        TurnOpenEnd(AxiScrollWheel < 0);
    }
}

void EBoard::ChangeWarpPair(int step) {
    if (!Holds(T, PanelType::Warp_In) && !Holds(T, PanelType::Warp_Out)) return;
    // Clamping before the step avoids overflow at the largest int, and the outer max stops at 0.
    // Pair 0 with step -1 stays 0, and 3 with step 1 becomes 4.
    PanelT_Value = std::max(std::clamp(PanelT_Value, 0, std::numeric_limits<int>::max() - 1) + step, 0);
    // Filling the slot with its own entry redraws the number.
    Fill(T, *LayerIn(T));
    SaveCopyData();
}
