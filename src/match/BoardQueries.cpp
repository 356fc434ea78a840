/*
 * Answers what a cell allows at the moment, from the flags of its piece and of the layers in
 * m_listPanel. A permission needs the consent of all layers, so a cell without layers grants it; a
 * trait needs just one layer, so such a cell lacks it. The IsNow queries combine these with the
 * piece and, where it matters, with bursts and drops in progress.
 */
#include <algorithm>

#include "match/Board.h"
#include "match/pieces/Item.h"

// Returns the first layer of the type in list order, or null. Floors and special layers are not in
// this list.
Panel* Board::GetPanel(PanelType type) const {
    const auto found = std::ranges::find(m_listPanel, type, &Panel::m_PanelType);
    return found == m_listPanel.end() ? nullptr : *found;
}

bool Board::IsEmptyPanel() const {
    return GetPanel(PanelType::Default_Empty) != nullptr;
}

bool Board::IsItemMatch() const {
    return m_item && m_item->Match;
}

bool Board::IsItemSwitch() const {
    return m_item && m_item->Switch;
}

bool Board::IsItemDrop() const {
    return m_item && m_item->Drop;
}

bool Board::IsItemBrust() const {
    return m_item && m_item->m_Brust;
}

bool Board::IsItemArountBrust() const {
    return m_item && m_item->ArountBrust;
}

bool Board::IsItemHaveNextItem() const {
    return m_item && m_item->HaveNextItem;
}

bool Board::IsPanelItemExist() const {
    return std::ranges::all_of(m_listPanel, &Panel::ItemExist);
}

bool Board::IsPanelItemDrop() const {
    return std::ranges::all_of(m_listPanel, &Panel::ItemDrop);
}

bool Board::IsPanelItemMatch() const {
    return std::ranges::all_of(m_listPanel, &Panel::ItemMatch);
}

bool Board::IsPanelItemSwitch() const {
    return std::ranges::all_of(m_listPanel, &Panel::ItemSwitch);
}

bool Board::IsPanelItemBrust() const {
    return std::ranges::all_of(m_listPanel, &Panel::ItemBrust);
}

bool Board::IsPanelBrust() const {
    return std::ranges::all_of(m_listPanel, &Panel::PanelBrust);
}

bool Board::IsPanelDestory() const {
    return std::ranges::all_of(m_listPanel, &Panel::PanelDestroy);
}

bool Board::IsPanelArountBrust() const {
    return std::ranges::any_of(m_listPanel, &Panel::ArountBrust);
}

bool Board::IsPanelTogetherMission() const {
    return std::ranges::any_of(m_listPanel, &Panel::TogetherMission);
}

// Both conditions must hold for the same layer: it lets a piece be there but not drop.
bool Board::IsPanelCage() const {
    return std::ranges::any_of(m_listPanel, [](const Panel* layer) { return layer->ItemExist && !layer->ItemDrop; });
}

// A layer that admits no piece and can't be destroyed closes the cell for good, so RefillRow gives
// up on it at once.
bool Board::IsPanelFixed() const {
    return std::ranges::any_of(m_listPanel,
                               [](const Panel* layer) { return !layer->ItemExist && !layer->PanelDestroy; });
}

bool Board::IsPanelNeverMission() const {
    return std::ranges::any_of(m_listPanel,
                               [](const Panel* layer) { return !layer->TogetherMission && !layer->PanelDestroy; });
}

// Only the last layer is asked, as the one on top. The test for an empty list must come first,
// since back() needs an element.
bool Board::IsNowPanelBrust() const {
    return !m_listPanel.empty() && m_listPanel.back()->PanelBrust;
}

bool Board::IsPanelBrustDestroy() const {
    return IsNowPanelBrust() && m_listPanel.back()->PanelDestroy;
}

// A missing piece is not enough: under a layer that admits none, the cell isn't waiting for one.
bool Board::IsNowItemEmpty() const {
    return !m_item && IsPanelItemExist();
}

bool Board::IsNowItemMatch() const {
    return IsItemMatch() && IsPanelItemMatch();
}

bool Board::IsNowItemSwitch() const {
    return IsItemSwitch() && IsPanelItemSwitch();
}

bool Board::IsNowMatchSwitch() const {
    return IsItemMatch() && IsNowItemSwitch();
}

bool Board::IsNowItemBrust() const {
    return IsItemBrust() && IsPanelItemBrust() && !IsItemBrusting;
}

// Leaves out the piece's own m_Brust and any burst in progress, which IsNowItemBrust does check.
bool Board::HoldsOpenPiece() const {
    return m_item && IsPanelItemExist() && IsPanelItemBrust();
}

bool Board::IsNowPanelBrustDestroy() const {
    return IsPanelBrustDestroy() && !IsPanelBrusting;
}

bool Board::IsNowBoardBrust() const {
    return IsNowItemBrust() || IsNowPanelBrustDestroy();
}

// Keeps a piece from circling through warps without end. With WarpCount 2, a piece that has passed
// 0 or 1 times may enter, and one that has passed twice is held.
bool Board::IsHeldAtWarp() const {
    return m_item && IsWarpInBoard && m_item->m_WarpPassCount >= WarpCount;
}

// Asks whether there is a piece that can leave right now.
bool Board::IsNowItemDrop() const {
    return !IsItemBrusting && !IsDropAnim && !IsCombinePartner && IsItemDrop() && !IsHeldAtWarp() && IsPanelItemDrop();
}

// Asks whether the cell lets pieces through at all, so an empty cell passes and a drop or burst in
// progress is ignored.
bool Board::IsCondItemDrop() const {
    return (!m_item || m_item->Drop) && !IsHeldAtWarp() && IsPanelItemExist() && IsPanelItemDrop();
}
