#pragma once

#include "match/GoalKinds.h"
#include "match/Stage.h"

// What a stage's opening board lets a player do, read from the file as the set-up will build it: whether any move is
// there to make. The stage check tells the designer of a stage that is lost before its first move.

/// What the layers of one type leave of the cell to its piece.
enum class PieceRoom {
    None,   ///< No piece stands in the cell.
    Held,   ///< The piece neither moves nor matches.
    Caged,  ///< The piece matches but cannot be swapped.
    Free,   ///< The piece is swapped and matches as on a bare floor.
};

PieceRoom RoomFor(PanelType type);

/// Whether some swap of two neighbouring pieces could make a match or fire a combination, whatever colours the shuffle
/// gives the plain pieces and chance the others whose colour the stage leaves open: without one the board is
/// reshuffled in vain and the stage lost before its first move.
bool HasPossibleMove(const Stage& stage);
/// The same, whatever colours chance gives the pieces that the shuffle leaves alone.
bool HasSureMove(const Stage& stage);
