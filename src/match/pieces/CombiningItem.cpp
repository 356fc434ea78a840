/*
 * Decides what a swapped pair does by looking it up in one table, under the accepting piece's type
 * and a simplified type of its partner. `CheckCombine` asks whether there is a row, `CombineBrust`
 * stores the partner and fires the row's ability, and `MissionApply` finds the same row again
 * through the stored partner. The pair is therefore counted only if `CombineBrust` ran before the
 * report.
 */
#include "match/pieces/CombiningItem.h"

#include <algorithm>

#include "abilities/AbilityManager.h"
#include "match/MissionManager.h"

namespace {

using enum ItemType;

/// What a piece does with a partner that it accepts.
struct Combination {
    // Compared as it is, without simplifying, so `Line_X` and `Line_Y` need rows of their own.
    ItemType accepting;
    ItemType partner;
    MissionKind kind;  ///< Reported besides the accepting piece's own.
    // One signature for all rows; the templates and `DoubleBomb` below adapt the abilities'
    // differing parameters to it.
    void (*fire)(AbilityManager& abilities, const Item& piece, Action complete);
};

// The shapes that the abilities' entry points come in.

template <void (AbilityManager::*ability)(ColorType, Action)>
void InOwnColor(AbilityManager& abilities, const Item& piece, Action complete) {
    (abilities.*ability)(piece.m_Color, std::move(complete));
}

template <void (AbilityManager::*ability)(Board*, Action)>
void FromOwnCell(AbilityManager& abilities, const Item& piece, Action complete) {
    (abilities.*ability)(piece.m_Board, std::move(complete));
}

// For abilities that take neither a cell nor a colour, so the piece goes unused.
template <void (AbilityManager::*ability)(Action)>
void Carried(AbilityManager& abilities, const Item& /*piece*/, Action complete) {
    (abilities.*ability)(std::move(complete));
}

// Written out because this ability takes a number between the cell and the completion, which the
// templates cannot pass.
void DoubleBomb(AbilityManager& abilities, const Item& piece, Action complete) {
    abilities.Ability_BombBomb(piece.m_Board, 3, std::move(complete));
}

/// As partners, `Line_X` stands for both lines and `Normal` for every coloured piece without an ability.
constexpr Combination kCombinations[] = {
    {Butterfly, Butterfly, MissionKind::None, InOwnColor<&AbilityManager::Ability_ButterflyButterfly>},
    {Line_X, Butterfly, MissionKind::None, Carried<&AbilityManager::Ability_LineXButterfly>},
    {Line_X, Line_X, MissionKind::Line_Line, InOwnColor<&AbilityManager::Ability_LineLine>},
    {Line_Y, Butterfly, MissionKind::None, Carried<&AbilityManager::Ability_LineYButterfly>},
    {Line_Y, Line_X, MissionKind::Line_Line, InOwnColor<&AbilityManager::Ability_LineLine>},
    {Line_C, Butterfly, MissionKind::None, Carried<&AbilityManager::Ability_CrossButterfly>},
    {Line_C, Line_X, MissionKind::Cross_Line, InOwnColor<&AbilityManager::Ability_CrossLine>},
    {Line_C, Line_C, MissionKind::Cross_Cross, InOwnColor<&AbilityManager::Ability_CrossLine>},
    {Bomb, Butterfly, MissionKind::None, Carried<&AbilityManager::Ability_BombButterfly>},
    {Bomb, Line_X, MissionKind::Bomb_Line, InOwnColor<&AbilityManager::Ability_BombLine>},
    {Bomb, Line_C, MissionKind::Bomb_Cross, InOwnColor<&AbilityManager::Ability_BombCross>},
    {Bomb, Bomb, MissionKind::Bomb_Bomb, DoubleBomb},
    {Rainbow, Normal, MissionKind::None, FromOwnCell<&AbilityManager::Ability_RainbowNormal>},
    {Rainbow, Butterfly, MissionKind::None, FromOwnCell<&AbilityManager::Ability_RainbowButterfly>},
    {Rainbow, Line_X, MissionKind::Rainbow_Line, FromOwnCell<&AbilityManager::Ability_RainbowLine>},
    {Rainbow, Line_C, MissionKind::Rainbow_Cross, FromOwnCell<&AbilityManager::Ability_RainbowCross>},
    {Rainbow, Bomb, MissionKind::Rainbow_Bomb, FromOwnCell<&AbilityManager::Ability_RainbowBomb>},
    {Rainbow, Rainbow, MissionKind::Rainbow_Rainbow, FromOwnCell<&AbilityManager::Ability_RainbowRainbow>},
};

// A type without a case stays itself and matches only a row that names it. `None` therefore finds
// no row, while a `Key` is found as `Normal`.
ItemType AsPartner(ItemType type) {
    switch (type) {
        case Line_Y: return Line_X;
        case JellyBear:
        case TimeBomb:
        case Mystery:
        case Chameleon:
        case JellyMon:
        case Key: return Normal;
        default: return type;
    }
}

// The order of the pair matters. A bomb that accepts a `Line_Y` is found under {Bomb, Line_X}, but
// a line that is asked about a bomb has no row and gets null.
const Combination* FindCombination(ItemType accepting, ItemType partner) {
    const auto found = std::ranges::find_if(kCombinations, [&](const Combination& combination) {
        return combination.accepting == accepting && combination.partner == AsPartner(partner);
    });
    // The table is static, so the pointer stays valid for as long as the program runs.
    return found == std::end(kCombinations) ? nullptr : found;
}

// Types without a case, the butterfly among them, have no kind of their own to report.
MissionKind OwnKind(ItemType type) {
    switch (type) {
        case Line_X:
        case Line_Y: return MissionKind::Line;
        case Line_C: return MissionKind::Cross;
        case Bomb: return MissionKind::Bomb;
        case Rainbow: return MissionKind::Rainbow;
        default: return MissionKind::None;
    }
}

}  // namespace

bool CombiningItem::CheckCombine(ItemType combinetype) const {
    return FindCombination(m_ItemType, combinetype) != nullptr;
}

void CombiningItem::CombineBrust(ItemType combinetype, Action Complete) {
    // Stored before the ability fires, so that a report made while it runs already knows the
    // partner.
    m_Conbinetype = combinetype;
    if (const Combination* combination = FindCombination(m_ItemType, combinetype)) {
        combination->fire(*m_AbilityMgr, *this, std::move(Complete));
    } else {
        // The completion has to run here too, or whoever waits for it would never go on.
        Complete();
    }
}

void CombiningItem::MissionApply() {
    if (m_MissionApplied) return;
    Item::MissionApply();

    const Combination* combination = FindCombination(m_ItemType, m_Conbinetype);
    // Up to two reports go out. A bomb swapped with a `Line_Y` reports `Bomb` and then
    // `Bomb_Line`; one that burst without a partner finds no row and reports `Bomb` alone.
    for (const MissionKind kind : {OwnKind(m_ItemType), combination ? combination->kind : MissionKind::None}) {
        if (kind != MissionKind::None) MissionManager::Instance()->MissionApply(GetNode(), MissionType::OrderS, kind);
    }
}
