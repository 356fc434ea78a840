/*
 * Takes a snapshot of the running stage and works out on it which moves are possible.
 * OfRunningStage copies pieces, ground, goals and moves left out of the match, and from then on
 * the functions here read only that copy. LegalMoves tries neighbouring pairs, asking Combine
 * first and then, through MakesMatch, FindShape, which holds the rules for what a match clears and
 * leaves behind.
 */
#include "playtest/BoardView.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/layers/ColoredPanel.h"
#include "match/layers/StelePanel.h"
#include "match/pieces/JellyMon.h"
#include "match/pieces/TimeBombItem.h"

namespace playtest {
namespace {

// The casts rely on the type tag, so each extra field is read only for its own kind and keeps its
// default for the others.
SeenPiece See(const Item& item) {
    SeenPiece piece{.type = item.m_ItemType,
                    .color = item.m_Color,
                    .matches = item.Match,
                    .bursts = item.m_Brust,
                    .burstsWithNeighbours = item.ArountBrust};
    if (piece.type == ItemType::TimeBomb) piece.countdown = static_cast<const TimeBombItem&>(item).TimeBombCnt();
    if (piece.type == ItemType::JellyMon) piece.isFull = static_cast<const JellyMon&>(item).m_IsFull();
    return piece;
}

// One uncovered cell is enough for the stele to count as seen.
bool IsHidden(const Panel& layer) {
    return layer.m_PanelType == PanelType::Stele &&
           std::ranges::all_of(static_cast<const StelePanel&>(layer).m_ListSteleBoard, &Board::IsSteleHide);
}

void SeeGround(const Board& cell, SeenGround& ground) {
    // The list runs from the bottom up, so it is walked backwards. Layers that can be neither hit
    // nor destroyed are left out here, yet still count in the flags below, which ask the cell as a
    // whole.
    for (const Panel* layer : cell.m_listPanel | std::views::reverse) {
        if (!(layer->PanelBrust || layer->PanelDestroy) || IsHidden(*layer)) continue;
        const bool isCracker = layer->m_PanelType == PanelType::Cracker;
        ground.layers.push_back(
            {.type = layer->m_PanelType,
             .color = isCracker ? static_cast<const ColoredPanel*>(layer)->m_Color : ColorType::None,
             .takesHits = layer->PanelBrust,
             .takesHitsFromBeside = layer->ArountBrust});
    }
    ground.isSolid = cell.IsPanelFixed();
    ground.letsFall = cell.IsPanelItemDrop();
    ground.letsMatch = cell.IsPanelItemMatch();
    ground.letsSwap = cell.IsNowItemSwitch();
    ground.letsBurst = cell.IsPanelItemBrust();
    ground.stopsShots = cell.GetPanel(PanelType::S_Tree) != nullptr;
    ground.hasJam = cell.IsJamBoard;
    ground.takesJam = !cell.IsJamBoard && cell.IsJamPanelPossible();
}

// Swaps within the caller's array and swaps back, which spares a copy for each pair; the pieces
// are unchanged on return. Both ends are tested, since either piece may complete a match.
bool MakesMatch(const BoardView& view, PerCell<SeenPiece>& pieces, int a, int b) {
    std::swap(pieces[a], pieces[b]);
    const bool stands = !FindShape(view, pieces, a).cells.empty() || !FindShape(view, pieces, b).cells.empty();
    std::swap(pieces[a], pieces[b]);
    return stands;
}

}  // namespace

int Distance(int a, int b) {
    return std::abs(PointOf(a).x - PointOf(b).x) + std::abs(PointOf(a).y - PointOf(b).y);
}

BoardView BoardView::OfRunningStage() {
    const MatchManager& match = *MatchManager::Instance();
    BoardView view;
    for (const Board* cell : match.m_ListBoard) {
        if (cell->m_item) view.pieces[cell->Index()] = See(*cell->m_item);
        SeeGround(*cell, view.ground[cell->Index()]);
        // The game knows where a cell draws from, while the view stores where a piece goes, so the
        // link is turned round and set on the source. If two cells share a source, the later one
        // in the list stands.
        const Board* source = cell->IsPanelFixed() ? nullptr : cell->GetDropBoard();
        // A warp entrance passes its piece only to a warp exit, not to some other cell that names
        // it as its source.
        if (source && (!source->IsWarpInBoard || cell->IsWarpOutBoard)) {
            view.ground[source->Index()].downstream = cell->Index();
        }
    }
    for (const Panel* exit : Board::ListFoodArvPanel) view.ground[exit->m_Board->Index()].isFoodExit = true;
    view.goals = MissionManager::Instance()->List_MsInfo_PC;
    view.movesLeft = match.m_CSD.limit_Move;
    return view;
}

int BoardView::Needed(MissionKind kind) const {
    int needed = 0;
    // Several goals may share a kind: with 5 and 7 left, the answer is 12.
    for (const MissionInfo& goal : goals) needed += goal.kind == kind ? goal.count : 0;
    return needed;
}

Shape FindShape(const BoardView& view, const PerCell<SeenPiece>& pieces, int cell) {
    // Offsets count from `cell`, whose colour sets the standard. The check for the board's edge
    // must come first, as kNowhere is no valid index.
    const auto fits = [&](int x, int y) {
        const int other = Shifted(cell, {x, y});
        return other != kNowhere && pieces[other].color == pieces[cell].color && pieces[other].matches &&
               view.ground[other].letsMatch;
    };
    if (!fits(0, 0)) return {};
    const auto reach = [&](int x, int y) {
        int steps = 0;
        while (fits(x * (steps + 1), y * (steps + 1))) ++steps;
        return steps;
    };
    // The runs exclude the cell itself: two to the left and one to the right make a row of 4.
    const int left = reach(-1, 0), right = reach(1, 0), up = reach(0, -1), down = reach(0, 1);
    const int row = left + 1 + right;
    const int column = up + 1 + down;

    Shape shape;
    const auto add = [&](int x, int y) {
        const int other = Shifted(cell, {x, y});
        // The cell lies in its row and in its column, and squares overlap both, so repeats are
        // dropped.
        if (std::ranges::count(shape.cells, other) == 0) shape.cells.push_back(other);
    };
    for (int x = -left; row >= 3 && x <= right; ++x) add(x, 0);
    for (int y = -up; column >= 3 && y <= down; ++y) add(0, y);

    // The longest run decides first, so five in a row give a rainbow even where a column crosses
    // it.
    if (row >= 5 || column >= 5) {
        shape.makes = ItemType::Rainbow;
    } else if (row >= 3 && column >= 3) {
        // A product of 0 means that the cell ends that run. With left 2, right 0, up 0 and down 2
        // it is the corner of an L, which makes a bomb; with left 1, right 1 and down 2 it is a T,
        // which makes Line_C.
        shape.makes = left * right == 0 && up * down == 0 ? ItemType::Bomb : ItemType::Line_C;
    } else if (row == 4 || column == 4) {
        shape.makes = row == 4 ? ItemType::Line_Y : ItemType::Line_X;
    }
    // Squares count only when no run has made a piece. A plain row of 3 beside a square keeps its
    // cells and gains the square's, 5 in all. The first square found ends the search.
    for (const auto [x, y] : {Point{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        if (shape.makes != ItemType::None || !fits(x, 0) || !fits(0, y) || !fits(x, y)) continue;
        for (const Point corner : {Point{0, 0}, {x, 0}, {0, y}, {x, y}}) add(corner.x, corner.y);
        shape.makes = ItemType::Butterfly;
    }
    return shape;
}

bool Combine(const SeenPiece& a, const SeenPiece& b) {
    // A ghost takes any partner, a rainbow only one that can match. The rule is lopsided, so it is
    // asked both ways round.
    const auto accepts = [](const SeenPiece& piece, const SeenPiece& partner) {
        return piece.type == ItemType::Ghost || (piece.type == ItemType::Rainbow && partner.matches);
    };
    return (a.IsSpecial() && b.IsSpecial()) || accepts(a, b) || accepts(b, a);
}

std::vector<Move> LegalMoves(const BoardView& view) {
    std::vector<Move> moves;
    // A copy to work on, because MakesMatch swaps in place and the view is constant.
    PerCell<SeenPiece> pieces = view.pieces;
    for (int from = 0; from < MatchDefine::kCellCount; ++from) {
        // A full jelly monster may leap to any cell that holds a piece other than another jelly
        // monster, however far away.
        for (int to = 0; pieces[from].isFull && to < MatchDefine::kCellCount; ++to) {
            const ItemType target = pieces[to].type;
            if (target != ItemType::None && target != ItemType::JellyMon) moves.push_back({from, to, true});
        }
        // Looking only right and down meets each pair of neighbours once; both directions of the
        // drag are then added together.
        for (const Point side : {Point{1, 0}, {0, 1}}) {
            const int to = Shifted(from, side);
            if (to == kNowhere || !view.ground[from].letsSwap || !view.ground[to].letsSwap) continue;
            if (!Combine(pieces[from], pieces[to]) && !MakesMatch(view, pieces, from, to)) continue;
            // A combination goes off where the drag ends, so the way matters.
            moves.push_back({from, to});
            moves.push_back({to, from});
        }
    }
    return moves;
}

}  // namespace playtest
