/*
 * Works out from the drop directions and warps of the cells where the board's flows begin and end.
 * One pass walks downstream from each cell that heads a chain and gathers the last cells in
 * `m_ListDropStart`; another gathers the cells without a real source in `m_ListDropHead`. Both
 * append without clearing, and both need directions and warps to be set beforehand.
 */
#include <algorithm>

#include "match/Board.h"
#include "match/CellList.h"
#include "match/MatchManager.h"

namespace {

/// Whether the chain through `board` goes on into its neighbour `next`, which has one direction.
bool Follows(const Board& next, const Board& board) {
    if (next.Drop() != &board) return false;
    // With both cells fed from `U`, the chain goes on unless `board` is a warp entrance; where the
    // direction turns, it goes on unless `next` is a warp exit.
    const bool isInLine = next.DropDir() == board.DropDir();
    return isInLine ? !board.IsWarpInBoard : !next.IsWarpOutBoard;
}

}  // namespace

void MatchManager::GetBoardDropStartSetting() {
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed()) continue;
        if (!cell->HasOneDropDir()) m_ListDropStart.push_back(cell);

        const Board* source = cell->Drop();
        const bool headsChain = !source || source->IsPanelFixed() || !source->HasOneDropDir();
        if (!headsChain) continue;
        // Branches can meet in the same end, so repeats are dropped here.
        for (Board* end : FindListDropBoards(cell)) AddOnce(m_ListDropStart, end);
    }
}

std::vector<Board*> MatchManager::FindListDropBoards(Board* board) {
    std::vector<Board*> path{board};
    return FindListDropBoards(board, path);
}

std::vector<Board*> MatchManager::FindListDropBoards(Board* board, std::vector<Board*>& path) {
    std::vector<Board*> ends;
    // A flow that comes round to a cell already on the way ends there, rather than without end.
    const auto follow = [&](Board* next) {
        if (std::ranges::find(path, next) != path.end()) return;
        path.push_back(next);
        std::ranges::copy(FindListDropBoards(next, path), std::back_inserter(ends));
        // The path holds only the current branch, so another branch may still pass through this
        // cell.
        path.pop_back();
    };

    for (Board* next : board->Sides()) {
        if (!next || next->IsPanelFixed() || board->IsPanelFixed()) continue;
        if (!next->HasOneDropDir()) {
            if (IsCheckSameDirection(next->m_PossibleDropDirs, board->DropDir())) ends.push_back(board);
        } else if (Follows(*next, *board)) {
            if (next->IsWarpOutBoard) AddOnce(ends, board);
            follow(next);
        }
    }
    if (Board* exit = board->m_warpOutBoard; exit && !exit->IsPanelFixed()) {
        ends.push_back(board);
        follow(exit);
    }
    // Keeps the result from being empty. In a loop from A to B and back to A, B finds A on the
    // path and becomes the end itself.
    if (ends.empty()) ends.push_back(board);
    return ends;
}

bool MatchManager::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
    return std::ranges::find(dirList, dir) != dirList.end();
}

void MatchManager::GetGravitySetting() {
    const auto isEntry = [](const Board* source) { return !source || source->IsCreatorEmpty; };
    for (Board* cell : m_ListBoard) {
        // A cell with no sources at all also passes `all_of` and counts as a head.
        if (std::ranges::all_of(cell->Drops(), isEntry)) m_ListDropHead.push_back(cell);
    }
}
