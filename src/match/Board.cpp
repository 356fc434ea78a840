/*
 * Resets a cell for a stage and finds the cells around it. `Init` stores the neighbours in a table
 * that the direction operators read, so `Top()` or a walk along a line costs one array read per
 * step. The square searches go back to the match manager with coordinates instead, as they reach
 * further than one cell.
 */
#include "match/Board.h"

#include <algorithm>

#include "match/MatchManager.h"
#include "match/Stage.h"
#include "match/pieces/ItemManager.h"

namespace {

/// Columns and rows to each neighbour, by `SQR_DIR`.
constexpr Point kSteps[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};

/// Room for a whole row, a whole column and a square.
constexpr int kLargestMatch = MatchDefine::MaxX + MatchDefine::MaxY + 1;

}  // namespace

Board::Board() {
    // The asked cell is not listed: 8 others in its row, 8 in its column and 3 in a square make
    // 19.
    MatchItemList.reserve(kLargestMatch);
    TempList.reserve(kLargestMatch);
}

void Board::Init(int x, int y, const Stage& stage) {
    m_matchMgr = MatchManager::Instance();
    m_itemMgr = ItemManager::Instance();
    m_stage = &stage;
    m_x = x;
    m_y = y;
    // Entry 0 is the cell itself, so it stays null and a walk in that direction ends after one
    // cell.
    for (std::size_t dir = 1; dir < m_neighbours.size(); ++dir) {
        m_neighbours[dir] = m_matchMgr->GetBoard(x + kSteps[dir].x, y + kSteps[dir].y);
    }
    GetNode().SetLocalPosition({MatchDefine::BoardWidth * x, -MatchDefine::BoardHeight * y, 0});

    m_PossibleDropDirs = stage.DropDirs[Index()];
    // `List` is a mark and not a side: {U, List} becomes {U} with the flag set.
    IsListDrop = std::erase(m_PossibleDropDirs, DROP_DIR::List) > 0;
    SeleteDropIndex = 0;

    ItemDestroy();
    PanelDestroy();
    // Ends the cell's routines and timers, and disarms every completion that it has handed out.
    GetNode().Recycle();

    CoveyerItem = {};
    m_warpInBoard = m_warpOutBoard = nullptr;
    m_warpInPanel = m_warpOutPanel = nullptr;
    IsCreatorEmpty = IsCreatorFood = IsCreatorSprial = IsCreatorTimeBomb = IsCreatorKey = false;
    IsCreatorFoodSprial = IsCreatorFoodTimeBomb = IsCreatorSprialTimeBomb = false;
    IsCreatorKeyFood = IsCreatorKeyTimeBomb = false;
    IsWarpInBoard = IsWarpOutBoard = IsConveyerBeltBoard = false;
    IsCakeBoard = IsJamBoard = IsRingBoard = IsSteleHide = false;

    // The routines that would have lowered these flags have just been ended. A `m_ScoreShowing`
    // left true, for one, would keep `ShowSore_Init` from starting again.
    IsMatchingCheck = IsMatchBrust = IsItemBrusting = IsPanelBrusting = IsCombinePartner = false;
    m_CombinePartner = nullptr;
    PanelBrustingCount = 0;
    m_NextItemType = ItemType::None;
    m_BrustScore = 0;
    m_ScoreShowing = m_ItemScoreDelay = m_PanelScoreDelay = false;

    Side_Dir = RulesRandom().CoinFlip() ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
}

Board* Board::operator[](DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::U: return Top();
        case DROP_DIR::D: return Bottom();
        case DROP_DIR::L: return Left();
        case DROP_DIR::R: return Right();
        default: return nullptr;
    }
}

Board* Board::operator[](int side) const {
    switch (side) {
        case 0: return Top();
        case 1: return Bottom();
        case 2: return Right();
        case 3: return Left();
        default: return nullptr;
    }
}

std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) {
    std::vector<Board*> cells;
    // This cell counts towards `rimit`: going right from column 6, a limit of 2 gives columns 6
    // and 7, and 0 gives 6 to 8.
    for (Board* cell = this; cell && (rimit <= 0 || std::ssize(cells) < rimit); cell = (*cell)[dir]) {
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
    return GetSquare(range, range, onlyboundary);
}

std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    // The extra step covers the block's second column and row: range 1 spans -1 to 2, 16 cells
    // with 12 on the rim.
    return GetSquare(range, range + 1, onlyboundary);
}

std::vector<Board*> Board::GetSquare(int before, int after, bool onlyboundary) const {
    std::vector<Board*> cells;
    for (int dy = -before; dy <= after; ++dy) {
        for (int dx = -before; dx <= after; ++dx) {
            // The rim is that of the full square, not of the part on the field: at corner (0, 0),
            // range 1 gives 4 cells, or 3 for the rim.
            const bool isOnRim = dx == -before || dx == after || dy == -before || dy == after;
            Board* cell = m_matchMgr->GetBoard(m_x + dx, m_y + dy);
            if (cell && (isOnRim || !onlyboundary)) cells.push_back(cell);
        }
    }
    return cells;
}
