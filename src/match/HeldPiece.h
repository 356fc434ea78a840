#pragma once

#include "match/Board.h"
#include "match/pieces/Item.h"

/// The piece of a cell while an obstacle phase moves or changes it. It counts as falling until it is released, so if
/// a late burst sets the board going again, nothing takes the piece away and the turn waits for it.
class HeldPiece {
public:
    explicit HeldPiece(Board& cell) : m_cell(&cell), m_piece(cell.m_item) { cell.IsDropAnim = true; }

    /// Null once the piece has been replaced.
    Item* Get() const { return m_piece.Get(); }

    /// Puts the piece at rest, if the cell still has it, and has the cell checked for a match.
    void Release() const {
        m_cell->IsMatchingCheck = true;
        if (!m_piece || m_cell->m_item != m_piece.Get()) return;
        m_cell->IsDropAnim = false;
        m_piece->ResetTransform();
    }

private:
    Board* m_cell;
    Handle<Item> m_piece;
};
