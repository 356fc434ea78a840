/*
 * Replaces a mystery piece with what it turns out to hold. The outcome is drawn from a table,
 * Resolve translates it into a piece, a layer or both, and MysteryChange applies that to the cell.
 */
#include "match/Board.h"
#include "match/Stage.h"
#include "match/pieces/ItemManager.h"

namespace {

/// What a mystery piece leaves: a piece, a layer, or a piece in a cage.
struct Outcome {
    ItemType piece = ItemType::None;
    std::optional<PanelType> layer = std::nullopt;
    // Has a meaning only together with a layer; bread uses it for its five strengths.
    int defence = 1;
};

ItemType DrawLine() {
    return RulesRandom().CoinFlip() ? ItemType::Line_Y : ItemType::Line_X;
}

// DrawLine is called only for the outcomes that need it, so the others use up no random number.
// Bread3, for example, gives no piece and a Bread_Block with defence 3. Values without a case
// become a plain piece.
Outcome Resolve(MysteryItemType outcome) {
    using enum MysteryItemType;
    switch (outcome) {
        case Line: return {DrawLine()};
        case Bomb: return {ItemType::Bomb};
        case XLine: return {ItemType::Line_X};
        case Rainbow: return {ItemType::Rainbow};
        case Normal_Ice: return {ItemType::Normal, PanelType::Ice_Cage};
        case Line_Ice: return {DrawLine(), PanelType::Ice_Cage};
        case Bomb_Ice: return {ItemType::Bomb, PanelType::Ice_Cage};
        case XLine_Ice: return {ItemType::Line_X, PanelType::Ice_Cage};
        case Rainbow_Ice: return {ItemType::Rainbow, PanelType::Ice_Cage};
        case Bread1: return {ItemType::None, PanelType::Bread_Block, 1};
        case Bread2: return {ItemType::None, PanelType::Bread_Block, 2};
        case Bread3: return {ItemType::None, PanelType::Bread_Block, 3};
        case Bread4: return {ItemType::None, PanelType::Bread_Block, 4};
        case Bread5: return {ItemType::None, PanelType::Bread_Block, 5};
        case IceCream: return {ItemType::None, PanelType::IceCream_Block};
        case JellyBear: return {ItemType::JellyBear};
        case Spiral: return {ItemType::Spiral};
        case TimeBomb: return {ItemType::TimeBomb};
        case Normal_Lolly: return {ItemType::Normal, PanelType::Lolly_Cage};
        case Chameleon: return {ItemType::Chameleon};
        case Butterfly: return {ItemType::Butterfly};
        default: return {ItemType::Normal};
    }
}

}  // namespace

void Board::MysteryChange(ColorType color) {
    const auto& table = m_itemMgr->m_MysteryData;
    // Without a table the result is Normal, a plain piece of the given colour.
    const Outcome outcome =
        Resolve(table ? table->Draw(m_stage->Mystery_SettingType, IsConveyerBeltBoard) : MysteryItemType::Normal);
    if (outcome.piece == ItemType::None) {
        // GenItem returns early for None and would leave the mystery piece in the cell.
        ItemDestroy();
    } else {
        // Rainbows and spirals carry no colour, so the one passed in is dropped for them.
        const bool isColourless = outcome.piece == ItemType::Rainbow || outcome.piece == ItemType::Spiral;
        GenItem(outcome.piece, isColourless ? ColorType::None : color, false, false, false);
    }
    // Added after the piece is settled, and on top of the layers already there. For Bread3 the
    // cell ends up empty under a block of defence 3.
    if (outcome.layer) GenPanel(*outcome.layer, outcome.defence, 0);
}
