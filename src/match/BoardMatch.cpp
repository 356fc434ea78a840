/*
 * Finds the cells that match a given one by colour, in straight runs and in squares of two by two.
 * The lists hold only the other cells, never the one the search starts from, so the size limits
 * are one lower than the shapes. FindMatchesAround joins the results of all the searches for one
 * cell.
 */
#include "match/Board.h"
#include "match/CellList.h"
#include "match/pieces/Item.h"

namespace {

// One match on the left and one on the right make two entries, a run of three with the cell
// itself. A single entry is dropped. The cell must hold a piece.
std::vector<Board*>& FindRun(const Board& cell, SQR_DIR first, SQR_DIR second, std::vector<Board*>& list) {
    list.clear();
    cell.FindMatches_Dir_Recursive(cell.m_item->m_Color, list, first);
    cell.FindMatches_Dir_Recursive(cell.m_item->m_Color, list, second);
    if (list.size() < 2) list.clear();
    return list;
}

}  // namespace

// A null board is no match, which is how walks end at the edge. Pieces that are bursting or still
// dropping don't count either.
bool Board::FindMatches_Color_Check(ColorType color, const Board* board) {
    return board && board->m_item && board->m_item->m_Color == color && !board->IsItemBrusting && !board->IsDropAnim &&
           board->IsNowItemMatch();
}

void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const {
    for (Board* cell = (*this)[dir]; FindMatches_Color_Check(color, cell); cell = (*cell)[dir]) {
        countedItem.push_back(cell);
    }
}

std::vector<Board*>& Board::FindMatchesHorizontal(std::vector<Board*>& list) const {
    return FindRun(*this, SQR_DIR::LEFT, SQR_DIR::RIGHT, list);
}

std::vector<Board*>& Board::FindMatchesVertical(std::vector<Board*>& list) const {
    return FindRun(*this, SQR_DIR::TOP, SQR_DIR::BOTTOM, list);
}

// Appends to the list, so it must come in empty; a failed try clears it for the next square. At
// the edge inColumn is null, and the diagonal cell then counts as null too.
bool Board::FindMatches2X2(bool right, bool bottom, ColorType color, std::vector<Board*>& countedItem) const {
    const SQR_DIR across = right ? SQR_DIR::RIGHT : SQR_DIR::LEFT;
    Board* const inColumn = bottom ? Bottom() : Top();
    for (Board* cell : {inColumn, (*this)[across], inColumn ? (*inColumn)[across] : nullptr}) {
        if (FindMatches_Color_Check(color, cell)) countedItem.push_back(cell);
    }
    if (countedItem.size() > 2) return true;
    countedItem.clear();
    return false;
}

bool Board::FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const {
    // The two squares below, then the two above.
    return FindMatches2X2(color, SQR_DIR::TOP, countedItem) || FindMatches2X2(color, SQR_DIR::BOTTOM, countedItem);
}

// No square on the side named by exception is tried. The first full square ends the search, so a
// cell that belongs to two reports one.
bool Board::FindMatches2X2(ColorType color, SQR_DIR exception, std::vector<Board*>& countedItem) const {
    countedItem.clear();
    const auto square = [&](bool right, bool bottom) { return FindMatches2X2(right, bottom, color, countedItem); };
    switch (exception) {
        case SQR_DIR::TOP: return square(true, true) || square(false, true);
        case SQR_DIR::BOTTOM: return square(true, false) || square(false, false);
        case SQR_DIR::LEFT: return square(true, true) || square(true, false);
        case SQR_DIR::RIGHT: return square(false, true) || square(false, false);
        default: return false;
    }
}

std::vector<Board*>& Board::FindMatches2X2(std::vector<Board*>& list) const {
    FindMatches2X2(m_item->m_Color, list);
    return list;
}

const std::vector<Board*>& Board::FindMatchesAround() {
    MatchItemList.clear();
    // Also protects the searches below, which read m_item without a test.
    if (!IsItemMatch()) return MatchItemList;

    const auto add = [this](const std::vector<Board*>& shape) {
        for (Board* cell : shape) AddOnce(MatchItemList, cell);
    };
    // Each search clears TempList first, so its result has to be added before the next one runs. A
    // run and a square can share cells, hence AddOnce.
    add(FindMatchesHorizontal(TempList));
    add(FindMatchesVertical(TempList));
    add(FindMatches2X2(TempList));
    return MatchItemList;
}
