#pragma once

#include <string>
#include <vector>

#include "match/Stage.h"

// What a stage's opening board lets a player do, read from the file as the set-up will build it: whether any move is
// there to make, and whether each goal is left anything to count. The stage check refuses a stage that is decided
// before its first move, or whose goals the game cannot keep count of.

/// What the layers of one type leave of the cell to its piece.
enum class PieceRoom {
    None,   ///< No piece stands in the cell.
    Held,   ///< The piece neither moves nor matches.
    Caged,  ///< The piece matches but cannot be swapped.
    Free,   ///< The piece is swapped and matches as on a bare floor.
};

PieceRoom RoomFor(PanelType type);

/// Whether jam may come to cover a cell that holds a layer of this type.
bool LetsJamIn(PanelType type);

/// Whether some swap of two neighbouring pieces could make a match or fire a combination, whatever their colours:
/// without one the board is reshuffled in vain and the stage lost before its first move.
bool HasPossibleMove(const Stage& stage);

/// A fault of a goal, under the key it is found at.
struct GoalFault {
    std::string key;
    std::string problem;
};

/// A kind asked for twice where the board gives the count, which only the first would collect; a jam goal with no cell
/// left for jam to cover, met before the first move. The goals' kinds must have been found sound.
std::vector<GoalFault> FindGoalsWithoutMeans(const Stage& stage);
