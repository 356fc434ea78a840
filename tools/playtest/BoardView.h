#pragma once

#include <array>
#include <vector>

#include "match/Stage.h"

namespace playtest {

/// Stands for a cell index where there is no cell.
inline constexpr int kNowhere = -1;

template <class T>
using PerCell = std::array<T, MatchDefine::kCellCount>;

constexpr Point PointOf(int cell) {
    return {cell % MatchDefine::MaxX, cell / MatchDefine::MaxX};
}

/// The cell that far to the right of and below another.
constexpr int Shifted(int cell, Point by) {
    const int x = PointOf(cell).x + by.x;
    const int y = PointOf(cell).y + by.y;
    return x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY ? x + MatchDefine::MaxX * y : kNowhere;
}

/// In steps along rows and columns.
int Distance(int a, int b);

inline constexpr Point kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

struct SeenPiece {
    ItemType type = ItemType::None;
    ColorType color = ColorType::None;
    int countdown = 0;    ///< Of a time bomb.
    bool isFull = false;  ///< Of a jelly monster.
    bool matches = false;
    bool bursts = false;
    bool burstsWithNeighbours = false;

    bool IsFood() const { return type >= ItemType::Misson_Food1; }
    bool IsLine() const { return type == ItemType::Line_X || type == ItemType::Line_Y; }
    /// A match shape has made it.
    bool IsSpecial() const { return type > ItemType::Normal && type < ItemType::CondItem_Last; }
};

struct SeenLayer {
    PanelType type{};
    ColorType color = ColorType::None;  ///< Of a cracker.
    bool takesHits = false;
    bool takesHitsFromBeside = false;
};

/// A cell without its piece.
struct SeenGround {
    /// Those that play can wear away, topmost first. A stele is among them once a part of it shows.
    std::vector<SeenLayer> layers;
    int downstream = kNowhere;  ///< Where its piece falls next.
    bool isSolid = false;       ///< No piece will ever be here.
    bool letsFall = false;
    bool letsMatch = false;
    bool letsSwap = false;
    bool letsBurst = false;
    bool stopsShots = false;
    bool hasJam = false;
    bool takesJam = false;
    bool isFoodExit = false;
};

/// What a player can see of a stage that waits for a move: nothing of the pieces to come or of what lies hidden.
struct BoardView {
    static BoardView OfRunningStage();

    /// How many the goals of that kind still need.
    int Needed(MissionKind kind) const;

    PerCell<SeenPiece> pieces;
    PerCell<SeenGround> ground;
    std::vector<MissionInfo> goals;
    int movesLeft = 0;
};

/// A drag of the piece in `from` onto its neighbour, or the leap of the full jelly monster there.
struct Move {
    int from = kNowhere;
    int to = kNowhere;
    bool isLeap = false;
};

/// The cells that burst together with one, and the piece that they leave there.
struct Shape {
    std::vector<int> cells;  ///< Empty when there is no match.
    ItemType makes = ItemType::None;
};

/// The match through `cell`, were the pieces arranged so.
Shape FindShape(const BoardView& view, const PerCell<SeenPiece>& pieces, int cell);
/// Whether swapping the two fires an ability, with or without a match.
bool Combine(const SeenPiece& a, const SeenPiece& b);
/// Every move that the game would let stand.
std::vector<Move> LegalMoves(const BoardView& view);

}  // namespace playtest
