#include "match/DropCycles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "match/Stage.h"

namespace {

constexpr int kCells = MatchDefine::kCellCount;
constexpr int kNoCell = -1;

/// For each cell, the cells that a walk over the board goes on to from it.
using Graph = std::array<std::vector<int>, kCells>;

/// What the set-up makes of one cell, as far as the flow of pieces is concerned.
struct FlowCell {
    std::vector<DROP_DIR> directions;
    bool isGap = false;    ///< A hole, which the flow passes across.
    bool isFixed = false;  ///< A layer holds no piece and is there for good; holes are fixed too.
    bool isEntrance = false;
    bool isExit = false;
    int exit = kNoCell;      ///< Of an entrance: where its pieces come out.
    int entrance = kNoCell;  ///< Of an exit: where it takes its pieces from.

    bool HasOneDirection() const { return directions.size() == 1; }
};

using FlowBoard = std::array<FlowCell, kCells>;

int Neighbour(int cell, DROP_DIR side) {
    const int x = cell % MatchDefine::MaxX + (side == DROP_DIR::R) - (side == DROP_DIR::L);
    const int y = cell / MatchDefine::MaxX + (side == DROP_DIR::D) - (side == DROP_DIR::U);
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return kNoCell;
    return x + MatchDefine::MaxX * y;
}

std::vector<DROP_DIR> Directions(const Stage& stage, int cell) {
    if (stage.DropDirs.empty()) return {DROP_DIR::U};
    std::vector<DROP_DIR> directions = stage.DropDirs[cell];
    std::erase(directions, DROP_DIR::List);
    return directions;
}

/// The layers that let no piece stand and take no wear: holes, blocks, creators and jewel trees.
bool IsFixed(PanelType type) {
    using enum PanelType;
    return type == Default_Empty || type == Fixed_Block || type == IceCream_Creator || type == Creator_Empty ||
           (type >= Creator_Key_TimeBomb && type <= Creator_Food) || (type >= JewelTree_A && type <= JewelTree_D);
}

/// The first cell, in index order, that has a layer of that type and value.
int FirstWith(const Stage& stage, PanelType type, int value) {
    for (int cell = 0; cell < kCells; ++cell) {
        if (std::ranges::any_of(stage.panels[cell].listinfo, [&](const PanelData& layer) {
                return layer.paneltype == type && layer.value == value;
            }))
            return cell;
    }
    return kNoCell;
}

/// Each warp end pairs with the first partner of its value, and a later end on the same cell replaces an earlier.
FlowBoard BuildFlow(const Stage& stage) {
    FlowBoard board;
    for (int cell = 0; cell < kCells; ++cell) {
        FlowCell& flow = board[cell];
        flow.directions = Directions(stage, cell);
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            flow.isFixed = flow.isFixed || IsFixed(layer.paneltype);
            flow.isGap = flow.isGap || layer.paneltype == PanelType::Default_Empty;
            if (layer.paneltype == PanelType::Warp_Out) {
                flow.isExit = true;
                flow.entrance = FirstWith(stage, PanelType::Warp_In, layer.value);
            } else if (layer.paneltype == PanelType::Warp_In) {
                flow.isEntrance = true;
                flow.exit = FirstWith(stage, PanelType::Warp_Out, layer.value);
            }
        }
    }
    return board;
}

/// The cells beside each cell on its drop sides, whatever they hold.
Graph NeighbourSources(const FlowBoard& board) {
    Graph sources;
    for (int cell = 0; cell < kCells; ++cell) {
        for (DROP_DIR side : board[cell].directions) {
            if (const int source = Neighbour(cell, side); source != kNoCell) sources[cell].push_back(source);
        }
    }
    return sources;
}

/// Where a cell may take its pieces from: through its warp, or from its source and on across holes, which hand on
/// from their own source unless that has several directions. A cell with several directions may be in any of them.
std::vector<int> Tops(const FlowBoard& board, int cell) {
    if (board[cell].isExit)
        return board[cell].entrance == kNoCell ? std::vector<int>{} : std::vector{board[cell].entrance};
    std::vector<int> tops, ahead;
    for (DROP_DIR side : board[cell].directions) ahead.push_back(Neighbour(cell, side));
    std::array<bool, kCells> seen{};
    while (!ahead.empty()) {
        const int next = ahead.back();
        ahead.pop_back();
        if (next == kNoCell || std::exchange(seen[next], true)) continue;
        if (!board[next].isGap) {
            tops.push_back(next);
            continue;
        }
        for (DROP_DIR side : board[next].directions) {
            const int beyond = Neighbour(next, side);
            if (beyond != kNoCell && !board[beyond].HasOneDirection()) {
                tops.push_back(next);
            } else {
                ahead.push_back(beyond);
            }
        }
    }
    return tops;
}

/// Pieces come to each cell from its top, whatever direction a cell with several has at the time, and end at fixed
/// layers. The refill asks along the same way; that it stops short of some cells is not counted on here.
Graph FlowWalk(const FlowBoard& board) {
    Graph walk;
    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell].isFixed) continue;
        for (int top : Tops(board, cell)) {
            if (!board[top].isFixed) walk[cell].push_back(top);
        }
    }
    return walk;
}

/// The search for drop starts goes downstream: to each neighbour with one direction whose source the cell is, and
/// from an entrance to its exit. An exit goes on from the cell before it only in line; an entrance not in line.
Graph DropStartWalk(const FlowBoard& board) {
    Graph walk;
    for (int cell = 0; cell < kCells; ++cell) {
        const FlowCell& flow = board[cell];
        for (DROP_DIR side : {DROP_DIR::U, DROP_DIR::D, DROP_DIR::R, DROP_DIR::L}) {
            const int next = Neighbour(cell, side);
            if (flow.isFixed || next == kNoCell || board[next].isFixed || !board[next].HasOneDirection()) continue;
            const DROP_DIR nextSide = board[next].directions.front();
            if (Neighbour(next, nextSide) != cell) continue;
            const bool follows = std::ranges::any_of(flow.directions, [&](DROP_DIR own) {
                return own == nextSide ? !flow.isEntrance : !board[next].isExit;
            });
            if (follows) walk[cell].push_back(next);
        }
        if (flow.isEntrance && flow.exit != kNoCell && !board[flow.exit].isFixed) walk[cell].push_back(flow.exit);
    }
    return walk;
}

/// Whether a piece has landed for good looks through an entrance at its exit, and on while that is an entrance too
/// that may hold a piece or is a hole.
Graph LandingWalk(const FlowBoard& board) {
    Graph walk;
    for (int cell = 0; cell < kCells; ++cell) {
        const int exit = board[cell].isEntrance ? board[cell].exit : kNoCell;
        if (exit == kNoCell || !board[exit].isEntrance || (board[exit].isFixed && !board[exit].isGap)) continue;
        walk[cell].push_back(exit);
    }
    return walk;
}

enum class Visit { NotYet, UnderWay, Done };

/// Depth first, with a stack of its own: a chain of cells may be long.
std::optional<int> FindCycle(const Graph& graph) {
    std::array<Visit, kCells> visits{};
    for (int root = 0; root < kCells; ++root) {
        if (visits[root] != Visit::NotYet) continue;
        std::vector<std::pair<int, std::size_t>> path{{root, 0}};
        visits[root] = Visit::UnderWay;
        while (!path.empty()) {
            auto& [cell, nextEdge] = path.back();
            if (nextEdge == graph[cell].size()) {
                visits[cell] = Visit::Done;
                path.pop_back();
                continue;
            }
            const int next = graph[cell][nextEdge++];
            if (visits[next] == Visit::UnderWay) return next;
            if (visits[next] == Visit::NotYet) {
                visits[next] = Visit::UnderWay;
                path.emplace_back(next, 0);
            }
        }
    }
    return std::nullopt;
}

/// The number of cells on the longest way from a cell back to where its pieces come in, in a walk without cycles,
/// counting both ends; and the cell at its foot. Worked out in one pass per cell, with a stack of its own.
RefillChain LongestWay(const Graph& graph) {
    std::array<int, kCells> length{};  // 0: not yet worked out
    RefillChain longest;
    for (int root = 0; root < kCells; ++root) {
        std::vector<std::pair<int, std::size_t>> path{{root, 0}};
        while (!path.empty()) {
            auto& [cell, nextEdge] = path.back();
            if (length[cell] != 0 && nextEdge == 0) {
                path.pop_back();
                continue;
            }
            if (nextEdge == graph[cell].size()) {
                int most = 0;
                for (int top : graph[cell]) most = std::max(most, length[top]);
                length[cell] = most + 1;
                if (length[cell] > longest.cells) longest = {length[cell], cell};
                path.pop_back();
                continue;
            }
            const int next = graph[cell][nextEdge++];
            if (length[next] == 0) path.emplace_back(next, 0);
        }
    }
    return longest;
}

}  // namespace

RefillChain LongestRefillChain(const Stage& stage) {
    return LongestWay(FlowWalk(BuildFlow(stage)));
}

std::optional<int> FindDropCycle(const Stage& stage) {
    const FlowBoard board = BuildFlow(stage);
    for (const Graph& graph : {NeighbourSources(board), FlowWalk(board), DropStartWalk(board), LandingWalk(board)}) {
        if (const std::optional<int> found = FindCycle(graph)) return found;
    }
    return std::nullopt;
}
