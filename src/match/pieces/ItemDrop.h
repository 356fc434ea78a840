#pragma once

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class Board;
class Item;

/// The fall of one piece. The state outlasts each step from cell to cell, so that a long fall keeps its speed.
class ItemDrop {
public:
    /// Back to rest, with the piece factory's start speeds.
    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }

    /// Whether the piece has reached or passed `des`, coming from that side.
    static bool Arrive(DROP_DIR drop_Dir, const Item* item, Vec3 des);
    /// One step of a fall, to the world position `des`. `Create`: the piece is newly spawned. `side`: the step is
    /// diagonal. `bd`: the cell it falls into; null for a piece that vanishes into a warp. Run it on the piece.
    Routine Co_ItemDrop(Item* item, Vec3 des, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);

    float C_Speed = 0;           ///< World units a second, of a spawned piece.
    float E_Speed = 0;           ///< The same of a piece that was on the board before.
    float Accel = 0;             ///< What the speed gains in a frame while the piece gathers way.
    bool CreateDrop = false;     ///< Spawned, and still on its first fall.
    bool FirstBoardDrop = true;  ///< On the first step of a fall.

private:
    /// Gains one frame's speed and returns the new speed.
    float Accelerate(bool side);
    void EndStep(Item& item, const Board* bd, DROP_DIR drop_Dir);
};
