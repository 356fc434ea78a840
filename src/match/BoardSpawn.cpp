/*
 * Brings new pieces into empty cells, at the spawn line, from a creator or out of a warp.
 * RefillRow calls TopSpawnItem for a cell without a source and CreatorSpawnItem for one that has a
 * source. Either way the piece is put in the cell first and then animated into place.
 */
#include <algorithm>

#include "match/Board.h"
#include "match/Creators.h"
#include "match/MissionManager.h"
#include "match/Stage.h"
#include "match/pieces/ItemManager.h"

namespace {

// Each test that passes counts as a spawn, so none is asked after one has passed.

ItemType ChooseAtTop(ItemManager& rules, const Board* cell) {
    // The order is the priority: a donut is considered only if no spiral was due.
    if (rules.IsCreateSpiral(cell, true)) return ItemType::Spiral;
    if (rules.IsCreateDonut(cell)) return ItemType::Donut;
    if (rules.IsCreateTimeBomb(cell, true)) return ItemType::TimeBomb;
    if (rules.IsCreateMystery(cell)) return ItemType::Mystery;
    if (rules.IsCreateChameleon(cell)) return ItemType::Chameleon;
    if (rules.IsCreateKey(cell, true)) return ItemType::Key;
    return ItemType::Normal;
}

/// `None` when the missions have put food into the cell.
ItemType ChooseAtCreator(ItemManager& rules, Board* cell, const CreatorKind& creator) {
    if (creator.key && rules.IsCreateKey(cell, false)) return ItemType::Key;
    if (creator.food && MissionManager::Instance()->CreatFoodItem(cell, false)) return ItemType::None;
    if (creator.spiral && rules.IsCreateSpiral(cell, false)) return ItemType::Spiral;
    if (creator.timeBomb && rules.IsCreateTimeBomb(cell, false)) return ItemType::TimeBomb;
    return ItemType::Normal;
}

void Spawn(Board& cell, ItemType type) {
    const bool isColourless = type == ItemType::Spiral || type == ItemType::Donut;
    // For None, GenItem returns without touching the cell, so food that the missions placed stays
    // there.
    cell.GenItem(type, isColourless ? ColorType::None : ColorType::Rnd, true, false, false);
}

}  // namespace

// Seeds are used up from the front. With two left, the second call returns the last one and ends
// the tutorial seeding; with none left the colour is Rnd.
ColorType Board::TakeSeedColor() {
    ColorType color = ColorType::Rnd;
    if (IsTutorialSeed && !ListSeed.empty()) {
        color = ListSeed.front();
        ListSeed.erase(ListSeed.begin());
    }
    if (ListSeed.empty()) IsTutorialSeed = false;
    return color;
}

// Rows count only in stages that use gravity; elsewhere the column alone decides.
bool Board::IsOnSpawnLine(const std::vector<bool>& columns, const std::vector<bool>& rows) const {
    return columns[m_x] && (!m_stage->isUseGravity || rows[m_y]);
}

bool Board::TopSpawnItem() {
    if (!IsOnSpawnLine(m_stage->defaultSpawnLine, m_stage->defaultSpawnLineY)) return false;

    if (IsTutorialSeed) {
        GenItem(ItemType::Normal, TakeSeedColor(), true, false, false);
    } else if (!MissionManager::Instance()->CreatFoodItem(this, true)) {
        Spawn(*this, ChooseAtTop(*m_itemMgr, this));
    }
    // Runs for all three sources, so mission food is animated like the rest.
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem(Board* top) {
    if (IsWarpOutBoard) {
        // A warp exit takes pieces from its entrance only, so no creator is tried after this.
        if (!top->IsNowItemDrop()) return false;
        m_warpOutPanel->PlayEffect();
        top->m_warpInPanel->PlayEffect();
        // The copy must be made while the entrance still holds the original.
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top->IsCreatorEmpty) return TopSpawnItem();

    // The first kind whose flag is set on the source serves the cell, and later ones are not
    // asked.
    for (const CreatorKind& creator : kCreatorKinds) {
        if (!(top->*creator.flag)) continue;
        Spawn(*this, ChooseAtCreator(*m_itemMgr, this, creator));
        top->GetPanel(creator.type)->AddAction();
        ItemDropAnim(true, false);
        return true;
    }
    return false;
}

// The piece appears in this cell, not in side, and this cell's own place on the spawn line
// decides. A null side gives false.
bool Board::CreatorSpawnItem_Side(Board* side) {
    return side && side->IsCreatorEmpty && TopSpawnItem();
}
