#include "match/layers/StelePanel.h"

#include "match/Board.h"
#include "match/MatchManager.h"

namespace {

/// Columns and rows from the top left cell.
std::vector<Point> ShapeOf(SteleType type) {
    switch (type) {
        case SteleType::Stele_2X1: return {{0, 0}, {1, 0}};
        case SteleType::Stele_1X2: return {{0, 0}, {0, 1}};
        case SteleType::Stele_2X2: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        case SteleType::Stele_3X2: return {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        case SteleType::Stele_2X3: return {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
        default: return {};
    }
}

}  // namespace

void StelePanel::SetSteleBoards(SteleType type) {
    m_ListSteleBoard.clear();
    for (const Point offset : ShapeOf(type)) {
        Board* cell = m_Board->m_matchMgr->GetBoard(m_Board->X() + offset.x, m_Board->Y() + offset.y);
        if (cell) m_ListSteleBoard.push_back(cell);
    }
}
