/*
 * Draws an entry by the stage's weights on the hit that uses the tree up, and has the cell
 * generate the matching piece.
 */
#include "match/layers/S_TreePanel.h"

#include <array>

#include "abilities/effects/EffectManager.h"
#include "match/Board.h"
#include "match/Stage.h"
#include "match/pieces/ItemManager.h"

namespace {

// A row that names no colour asks for `Rnd`. Rows are found by position, and a missing one would
// be filled with defaults without a compile error.
struct Gift {
    ItemType type;
    ColorType color = ColorType::Rnd;
};

/// By `S_TreeItemType`.
constexpr std::array<Gift, S_TreeData::kColumns> kGifts{{
    {ItemType::Normal},
    {ItemType::Line_X},
    {ItemType::Line_Y},
    {ItemType::Line_C},
    {ItemType::Bomb},
    {ItemType::Rainbow, ColorType::None},
    {ItemType::Donut, ColorType::None},
    {ItemType::Spiral, ColorType::None},
    {ItemType::JellyBear},
    {ItemType::TimeBomb},
    {ItemType::Mystery},
    {ItemType::Chameleon},
    {ItemType::JellyMon},
    {ItemType::Ghost, ColorType::None},
    {ItemType::Key},
}};

}  // namespace

S_TreePanel::S_TreePanel()
    : WearingPanel({.effect = &EffectManager::S_TreeEffect,
                    .sound = "defense_destroy",
                    .goalType = MissionType::OrderN,
                    .goalKind = MissionKind::S_Tree,
                    .shakes = true}) {}

void S_TreePanel::OnHit() {
    // The defence has already been lowered here, so the hit that takes it from 1 to 0 leaves the
    // piece.
    if (Defence == 0) ItemCreate();
}

void S_TreePanel::ItemCreate() {
    const auto& table = m_Board->m_itemMgr->m_S_TreeData;
    // Without a table the tree leaves a normal piece.
    const S_TreeItemType drawn = table ? table->Draw(m_Board->m_stage->S_Tree_SettingType) : S_TreeItemType::Normal;
    const Gift gift = kGifts[static_cast<std::size_t>(drawn)];
    m_Board->GenItem(gift.type, gift.color, false, false, false);
    EffectManager::Instance()->BonusItemChangeEffect(m_Board->GetBoardPos());
}
