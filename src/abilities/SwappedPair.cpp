/*
 * Copies each swapped piece's cell, type and colour when built, so that a combination can still
 * read them after the pieces have ended.
 */
#include "abilities/SwappedPair.h"

#include "match/Board.h"
#include "match/pieces/Item.h"

SwappedPiece::SwappedPiece(Item& piece)
    : item(&piece), cell(piece.m_Board), type(piece.m_ItemType), color(piece.m_Color) {}

void SwappedPiece::Consume() const {
    if (item && item == cell->m_item) cell->CombineBrust(ItemType::None);
}

// Both pieces of the swap must exist, since they are dereferenced here.
SwappedPair::SwappedPair() : a(*Item::Swap_A), b(*Item::Swap_B) {}

void SwappedPair::End(const Action& complete) const {
    a.Consume();
    b.Consume();
    complete();
}
