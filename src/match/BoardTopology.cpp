/*
 * Works out where a cell's pieces come from and which neighbours take pieces from it. A cell lists
 * its possible drop directions and keeps an index to the chosen one. Upstream questions follow
 * those directions; downstream ones ask each neighbour whether it points back here. Offsets,
 * rotation and diagonals come from one table, so they agree.
 */
#include <algorithm>

#include "match/Board.h"
#include "match/layers/ConveyerBeltPanel.h"

namespace {

/// How a cell is oriented by the side that its pieces come from.
struct Orientation {
    Vec2 upstream;
    float degrees;
    SQR_DIR left;  ///< Seen from the cell, facing upstream.
    SQR_DIR right;
};

const Orientation& OrientationOf(DROP_DIR dir) {
    static const Orientation kByDirection[] = {
        {{0, 1}, 0, SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT},
        {{0, -1}, 180, SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMLEFT},
        {{-1, 0}, 90, SQR_DIR::BOTTOMLEFT, SQR_DIR::TOPLEFT},
        {{1, 0}, -90, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMRIGHT},
    };
    // The enumerator's value is the row number, unchecked, so the rows must keep the order of
    // DROP_DIR and the argument must be one of the four sides.
    return kByDirection[static_cast<int>(dir)];
}

}  // namespace

// A direction that the cell does not list leaves the choice as it was.
void Board::SetDropDir(DROP_DIR dir) {
    const auto found = std::ranges::find(m_PossibleDropDirs, dir);
    if (found != m_PossibleDropDirs.end()) SeleteDropIndex = static_cast<int>(found - m_PossibleDropDirs.begin());
}

void Board::ChangeDropDir(Board* drop) {
    Board& cell = drop ? *drop : *this;
    if (cell.HasOneDropDir()) return;
    cell.SetDropDir(RulesRandom().Pick(cell.m_PossibleDropDirs));
    if (!cell.Drop() || cell.Drop()->IsNowItemDrop()) return;
    // There is no break: if several sources are dropping, the last in the list wins, and if none
    // is, the random pick stays.
    for (DROP_DIR dir : cell.m_PossibleDropDirs) {
        if (cell[dir] && cell[dir]->IsNowItemDrop()) cell.SetDropDir(dir);
    }
}

// Upstream

std::vector<Board*> Board::Drops() const {
    std::vector<Board*> sources;
    sources.reserve(m_PossibleDropDirs.size());
    for (DROP_DIR dir : m_PossibleDropDirs) sources.push_back((*this)[dir]);
    return sources;
}

Board* Board::DropLeft() const {
    return (*this)[OrientationOf(DropDir()).left];
}

Board* Board::DropRight() const {
    return (*this)[OrientationOf(DropDir()).right];
}

// Each hole passes the question on to its own source, so a cell below two holes gets the cell
// above them. The answer is itself a hole when the cell beyond has several directions, and null
// when the way ends at no cell.
Board* Board::GetDropBoard() const {
    if (IsWarpOutBoard) return m_warpInBoard;
    Board* cell = Drop();
    // A row of holes is never longer than the board, unless it leads round in a circle.
    for (int holes = 0; cell && cell->IsEmptyPanel() && holes < MatchDefine::kCellCount; ++holes) {
        Board* beyond = cell->Drop();
        if (beyond && !beyond->HasOneDropDir()) break;
        cell = beyond;
    }
    return cell;
}

// Tries every listed direction, not just the chosen one. The source must not be null, since null
// equals a side without a neighbour.
bool Board::PointsAt(const Board* source) const {
    return std::ranges::any_of(m_PossibleDropDirs, [&](DROP_DIR dir) { return (*this)[dir] == source; });
}

bool Board::TakesFrom(const Board* source) const {
    return PointsAt(source) && !IsWarpOutBoard && !IsPanelFixed() && !source->IsPanelFixed();
}

bool Board::IsCheckDropLine(const Board* side) const {
    return std::ranges::any_of(m_PossibleDropDirs, [&](DROP_DIR dir) {
        const Board* feeder = (*this)[dir];
        return feeder && feeder->PointsAt(side);
    });
}

// Downstream

std::vector<Board*> Board::DropReference() const {
    std::vector<Board*> takers;
    for (Board* neighbour : Sides()) {
        if (neighbour && neighbour->TakesFrom(this)) takers.push_back(neighbour);
    }
    return takers;
}

// Wider than DropReference: warp exits and fixed panels stay in the list.
std::vector<Board*> Board::GravityReference() const {
    std::vector<Board*> followers;
    for (Board* neighbour : Sides()) {
        if (IsFollowedBy(neighbour)) followers.push_back(neighbour);
    }
    return followers;
}

bool Board::GravityReferenceItemExist() const {
    return std::ranges::any_of(Sides(),
                               [this](const Board* neighbour) { return IsFollowedBy(neighbour) && neighbour->m_item; });
}

bool Board::IsFollowedBy(const Board* neighbour) const {
    return neighbour && !neighbour->IsCreatorEmpty && neighbour->PointsAt(this);
}

// Orientation

Vec3 Board::GetDropVector() const {
    return {OrientationOf(DropDir()).upstream, 0};
}

// Downstream is the upstream vector negated: {0, 1} gives {0, -BoardWidth, z}, one whole cell.
Vec3 Board::GetWarpDropVector(float z) const {
    return {-OrientationOf(DropDir()).upstream * MatchDefine::BoardWidth, z};
}

Vec3 Board::GetDropPanelPostion(PanelType type, float margin) const {
    return {-OrientationOf(DropDir()).upstream * (margin + MatchDefine::BoardWidth / 2), Panel::DepthOf(type)};
}

void Board::SetDropRotation(Node& node) const {
    node.SetLocalRotation(OrientationOf(DropDir()).degrees);
}

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
    const auto found = std::ranges::find(ListConveyerBeltPanel, this, &Panel::m_Board);
    return found == ListConveyerBeltPanel.end() ? nullptr : *found;
}
