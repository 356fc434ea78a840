#pragma once

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class Board;
class Item;

/// One half of a combination, as it was when the swap ended. All but `item` still holds when the piece has gone.
struct SwappedPiece {
    explicit SwappedPiece(Item& piece);

    /// Ends the piece without its own ability. Nothing happens to one that is bursting already, as the piece that
    /// accepted the combination is, or to a cell that it has left.
    void Consume() const;

    Handle<Item> item;
    Board* cell;
    ItemType type;
    ColorType color;
};

/// The two pieces of the swap that has just ended. They still belong to their own cells, but both are seen in `b`'s.
struct SwappedPair {
    SwappedPair();

    Board& Centre() const { return *b.cell; }
    /// The piece of that type; the dragged one when both are.
    const SwappedPiece& OfType(ItemType type) const { return a.type == type ? a : b; }
    const SwappedPiece& In(const Board* cell) const { return a.cell == cell ? a : b; }
    const SwappedPiece& PartnerOf(const SwappedPiece& piece) const { return &piece == &a ? b : a; }
    /// Ends the partner, and then the piece that accepted through its completion.
    void End(const Action& complete) const;

    SwappedPiece a;  ///< The piece that was dragged.
    SwappedPiece b;  ///< The piece it was dragged onto.
};
