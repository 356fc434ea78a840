// The display's three boosters: their buttons, choosing a cell under the dim, and the strike.

#include "abilities/AbilityManager.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/windows/WindowManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/JellyMon.h"
#include "screens/stage/ItemBuyWindow.h"
#include "screens/stage/UI_ThreeMatch.h"

// The display's arrays and the saved item counts share one index, so a booster added to one side
// alone stops the build here.
static_assert(UI_ThreeMatch::kBoosterCount == PlayerAssetManager::ITEM_IDX_MAX);

namespace {

void Pop(Node& node) {
    tween::Sequence(node)
        .Append(tween::Scale(node, 1.3f, 0.3f).SetEase(Ease::OutBack))
        .Append(tween::Scale(node, 1, 0.2f).SetEase(Ease::InBack));
}

// An empty cell and a piece of ColorType::None both fail, and CashItemUse then refuses Lightning
// there.
bool HoldsColoredPiece(const Board& board) {
    return board.m_item && board.m_item->m_Color != ColorType::None;
}

}  // namespace

// Sets just the covers. CashItemUpdate reads a cover's active state to tell whether its booster is
// open, so the covers have to be right before the counts are drawn.
void UI_ThreeMatch::CashItemInit() {
    const auto& isLocked = GameManager::Instance()->m_GameData.gameAsset.CashItemCover;
    for (int i = 0; i < kBoosterCount; ++i) m_cashItemCovers[i]->SetActive(isLocked[i]);
}

// A covered booster shows neither count nor plus, an open one shows the count while there is stock
// and the plus when there is none.
void UI_ThreeMatch::CashItemUpdate(int index) {
    const bool isOpen = !m_cashItemCovers[index]->IsActive();
    const int stock = PlayerAssetManager::Instance()->GetItemCount(index);
    Text& label = *m_cashItemLabels[index];
    label.GetNode().Parent()->SetActive(isOpen && stock > 0);
    m_cashItemPlus[index]->SetActive(isOpen && stock <= 0);
    if (!isOpen) return;

    // The plus pops at each call without stock, the count just when its text changes, so a refresh
    // with the same stock stays still.
    if (stock <= 0) {
        Pop(*m_cashItemPlus[index]);
    } else if (const std::string count = std::to_string(stock); label.GetText() != count) {
        label.SetText(count);
        Pop(label.GetNode());
    }
}

// Lifts the cover on the display alone. The flag in the game data is not written here, so a later
// CashItemInit goes by that flag again.
void UI_ThreeMatch::TutorialCashItemInit(int index) {
    m_cashItemCovers[index]->SetActive(false);
    CashItemUpdate(index);
}

// Choices count just while the board waits for a move, and a second tap on the chosen booster does
// nothing.
void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
    MatchManager& match = *MatchManager::Instance();
    if (match.m_StepType != StepType::Wait || c_item == SelectCashItem) return;

    const int index = static_cast<int>(c_item);
    if (c_item == CashItem::None) {
        Deselect();
    } else if (PlayerAssetManager::Instance()->GetItemCount(index) <= 0) {
        auto* window = WindowManager::Instance()->Open<ItemBuyWindow>(WindowIds::item_buy_window);
        if (window) window->SetItem(index);
    } else {
        SelectCashItem = c_item;
        // ShowBlock has to come first, because it may move the dim, and the button takes its place
        // from the dim's index.
        ShowBlock(m_cashItemHints[index]);
        // Moving the button takes it out from below the dim, which leaves the dim's place to it.
        m_cashItem[index]->SetSiblingIndex(m_Block->SiblingIndex());
        match.m_TouchState = TouchState::CashItemUse;
    }
}

// Leaves the touch state at Switching whatever it was before, so a caller that wants another one
// must set it afterwards, as PauseWindow::OnEnable does.
void UI_ThreeMatch::Deselect() {
    SelectCashItem = CashItem::None;
    JellyMon::m_BrustJellyMon = nullptr;
    ShowBlock(nullptr);
    MatchManager::Instance()->m_TouchState = TouchState::Switching;
}

void UI_ThreeMatch::OnClickItemBlock() {
    Deselect();
}

// Borrows the boosters' dim with a text of its own and leaves SelectCashItem and the touch state
// alone.
void UI_ThreeMatch::JellyMon_Select(bool var) {
    ShowBlock(var ? m_jellyMonText : nullptr);
}

// Shows the dim with the one hint that is passed and hides the others; null matches none of them
// and takes the dim away too.
void UI_ThreeMatch::ShowBlock(const Node* hint) {
    // A chosen button stands just above the dim. With the dim at 4 and that button at 5, the dim
    // moves to 5 and the button slips back to 4, below it again.
    int top = m_Block->SiblingIndex();
    for (const Node* button : m_cashItem) top = std::max(top, button->SiblingIndex());
    m_Block->SetSiblingIndex(top);

    for (Node* other : m_cashItemHints) other->SetActive(other == hint);
    m_jellyMonText->SetActive(m_jellyMonText == hint);
    m_Block->SetActive(hint != nullptr);
}

void UI_ThreeMatch::CashItemUse(Board* board) {
    if (SelectCashItem == CashItem::None) return;
    // The selection stays, so the player can still pick another cell.
    if (SelectCashItem == CashItem::Lightning && !HoldsColoredPiece(*board)) return;

    MatchManager::Instance()->FocusInit();
    MatchManager::Instance()->HintInit();
    // The routine gets its own copy of the booster, since CashItemUseApply clears SelectCashItem
    // while the strike is still being animated. The stock is therefore charged at the start and
    // not when the strike lands.
    StartRoutine(C0_CashItemUse(board, SelectCashItem));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    const int index = static_cast<int>(SelectCashItem);
    PlayerAssetManager::Instance()->SubItem(index, 1);
    CashItemUpdate(index);
    Deselect();
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item) {
    const int index = static_cast<int>(c_item);
    const PerBooster<const Template*> scenes{PF_Cash_Hammer, PF_Cash_Bomb, PF_Cash_Thunder};

    // Held by a handle because the copy can go back to the pool during the wait below.
    const Handle<Node> scene = &ShowPooled(scenes[index]).SetPosition(BoardToUi(board->GetNode().Position()));
    ++m_boostersUnderWay;
    co_await Seconds(scene->Get<Animator>()->StateLength());
    // Counted down before the check on the scene, so the number is right again even when the
    // strike is called off.
    --m_boostersUnderWay;
    if (!scene) co_return;  // taken back with the stage it was meant for

    // Indexed by CashItem like the scenes above; both tables must keep the same order.
    const PerBooster<Routine (AbilityManager::*)(Board*, Action)> abilities{
        &AbilityManager::Hammer, &AbilityManager::CrossBomb, &AbilityManager::ColorThunder};
    AbilityManager& manager = *AbilityManager::Instance();
    // The ability runs as a routine of the AbilityManager. This one does not wait for it, and
    // hands back the scene at once.
    manager.StartRoutine((manager.*abilities[index])(board, {}));
    ObjectPool::Instance()->Restore(*scene);
    ++m_cashUseCnt[index];
}
