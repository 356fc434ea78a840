// Building the board of a stage: cells, layers, pieces, and its place on the screen.

#include <algorithm>

#include "engine/Scene.h"
#include "frame/Debug.h"
#include "match/Board.h"
#include "match/Border.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/layers/ConveyerBeltPanel.h"
#include "match/layers/RingPanel.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

constexpr int kLastX = MatchDefine::MaxX - 1;
constexpr int kLastY = MatchDefine::MaxY - 1;
/// World units by which the board sits above the middle of the free space.
constexpr float kLift = 0.1f;
/// With few colours some boards cannot be rid of matches at all.
constexpr int kMaxRecolorPasses = 200;

bool IsOutsideStack(PanelType type) {
    using enum PanelType;
    return type == JellyBearStart || type == FoodArrive || type == Warp_Out || type == Warp_In || type == ConveyerBelt;
}

// The tests are independent because a corner cell lies on two edges and needs both masks.
void MaskBeyondEdges(Board& cell) {
    if (cell.Y() == 0) cell.MaskPanelX(MatchDefine::BoardHeight);
    if (cell.Y() == kLastY) cell.MaskPanelX(-MatchDefine::BoardHeight);
    if (cell.X() == 0) cell.MaskPanelY(-MatchDefine::BoardWidth);
    if (cell.X() == kLastX) cell.MaskPanelY(MatchDefine::BoardWidth);
}

void ConveyerBeltAddSetting() {
    for (ConveyerBeltPanel* start : Board::ListConveyerBeltPanel) {
        if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
        for (ConveyerBeltPanel* end : Board::ListConveyerBeltPanel) {
            const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
            // A start and its end are paired by equal WaropIndex. A start without a partner is
            // left without an end.
            if (info.Type == ConveyerBeltType::End && info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
                start->SetEnd(*end);
            }
        }
    }
}

// Limits recolouring to pieces whose colour the stage left open as Rnd. A match laid out with
// fixed colours stays as designed and is not counted as a change, which would otherwise keep the
// passes going.
bool IsDrawnIntoMatch(Board& cell) {
    return cell.m_stage->colors[cell.Index()] == ColorType::Rnd && !cell.FindMatchesAround().empty();
}

/// Recolours the pieces that the cell's ring would pull in at once; true when there were any.
bool StarveRing(const Board& cell) {
    const RingPanel* ring = cell.IsRingBoard ? cell.GetPanel<RingPanel>() : nullptr;
    if (!ring) return false;
    bool changed = false;
    for (const Board* feeder : cell.Drops()) {
        if (!feeder || !feeder->m_item || feeder->m_item->m_Color != ring->m_Color) continue;
        feeder->m_item->SetColorRandomOther();
        changed = true;
    }
    return changed;
}

/// The world height, on the board, of a node of the canvas.
float HeightOnBoard(const Node& point) {
    // The canvas and the board have separate cameras, so the point goes through screen coordinates
    // to become comparable with cell positions.
    engine::Scene& scene = point.GetScene();
    return scene.WorldCamera().ScreenToWorld(scene.UiCamera().WorldToScreen(point.Position())).y;
}

}  // namespace

void MatchManager::BoardSetting() {
    for (int index = 0; index < MatchDefine::kCellCount; ++index) {
        // Cells are numbered row by row: index = y * MaxX + x. With a MaxX of 9, index 20 would be
        // column 2 of row 2.
        m_ListBoard[index]->Init(index % MatchDefine::MaxX, index / MatchDefine::MaxX, m_CSD);
        m_ListBoard[index]->m_GravityDisplayer->Hide();
    }
    Board::Clear();
    Board::SpecialPanelDestory();
}

// Needs the cells that BoardSetting initialised. Panels are made in the order of the stage's list,
// and Default_Full cells are gathered on the way as the floor for the border mesh.
void MatchManager::PanelSetting() {
    std::vector<Point> floor;
    for (Board* cell : m_ListBoard) {
        for (const auto& [type, defence, value, addData] : m_CSD.panels[cell->Index()].listinfo) {
            if (IsOutsideStack(type)) {
                cell->GenSpecialPanel(type, defence, value, addData);
            } else if (type == PanelType::Default_Full) {
                cell->DefaultPanel(type, defence, value, addData);
                MaskBeyondEdges(*cell);
                floor.push_back({cell->X(), cell->Y()});
            } else {
                cell->GenPanel(type, defence, value, addData);
            }
        }
    }
    // Belts are linked after the loop because an end may lie on a later cell than its start.
    ConveyerBeltAddSetting();
    m_border->SetBorderMesh(floor);

    m_ListDropStart.clear();
    std::ranges::copy_if(m_ListBoard, std::back_inserter(m_ListDropStart), &Board::IsListDrop);
    // Drop starts marked by the stage take precedence; they are worked out here when no cell is
    // marked.
    if (m_ListDropStart.empty()) GetBoardDropStartSetting();
    m_ListDropHead.clear();
    GetGravitySetting();
}

// Null means that the belt ends here, that the exit side has no cell, which is logged, or whatever
// the neighbour returns when it has no belt.
ConveyerBeltPanel* MatchManager::GetNextCoveyerBelt(const ConveyerBeltPanel& panel) const {
    const ConveyerBeltInfo& info = panel.m_ConveyerBeltInfo;
    if (info.Type == ConveyerBeltType::End) return nullptr;
    const Board* NextBoard = panel.SideBoard(info.Dir_Out);
    if (!NextBoard) {
        Util::Debug::LogError("if(NextBoard == null)");
        return nullptr;
    }
    return NextBoard->GetConveyerBeltPanel();
}

// Fills the empty cells from the stage, then recolours until a pass changes nothing. The search
// for a possible move comes last, since any recolouring could remove the move it found.
Routine MatchManager::RegenMatches() {
    for (Board* cell : m_ListBoard) {
        if (!cell->IsNowItemEmpty()) continue;
        cell->GenItem(m_CSD.items[cell->Index()], m_CSD.colors[cell->Index()], false, false, false);
    }
    co_await FixedStep();

    for (int pass = 0; pass < kMaxRecolorPasses && MatchsCheckAndChange(); ++pass) {
    }
    // A match that could not be avoided bursts when play begins.
    for (Board* cell : m_ListBoard) cell->IsMatchingCheck = IsDrawnIntoMatch(*cell);
    Start_Shuffling();
}

// One pass may leave new matches behind, as a recoloured piece can line up with cells already
// visited. The caller therefore repeats it while it returns true.
bool MatchManager::MatchsCheckAndChange() {
    bool changed = false;
    for (Board* cell : m_ListBoard) {
        if (IsDrawnIntoMatch(*cell)) {
            cell->m_item->SetColorRandomOther();
            changed = true;
        }
        // StarveRing stands on the right of |= and so runs even when a change was already noted.
        changed |= StarveRing(*cell);
    }
    return changed;
}

void MatchManager::BoardPosionSetting() {
    // The bounds start inside out, so the first cell with a panel sets both.
    Point first{kLastX, kLastY};
    Point last{0, 0};
    for (const Board* cell : m_ListBoard) {
        if (cell->IsEmptyPanel()) continue;
        first = {std::min(first.x, cell->X()), std::min(first.y, cell->Y())};
        last = {std::max(last.x, cell->X()), std::max(last.y, cell->Y())};
    }
    // With no cell found, the swap gives the bounds of the whole board, and both empty-row counts
    // become 0.
    if (first.x > last.x) std::swap(first, last);  // no cell at all
    TopEmptyCnt = first.y;
    BottomEmptyCnt = kLastY - last.y;

    // Rows grow downwards while world y grows upwards, hence the minus. Columns 1 to 7 and rows 2
    // to 8 have their middle at 4 cell widths and -5 cell heights.
    const Vec2 middleOfCells =
        Vec2((first.x + last.x) * MatchDefine::BoardWidth, -(first.y + last.y) * MatchDefine::BoardHeight) / 2.f;
    const float middleOfSpace = (HeightOnBoard(*m_uiThree->m_topPoint) + HeightOnBoard(*m_uiThree->m_bottomPoint)) / 2;
    // Subtracting the middle of the used cells centres them, not the full grid, so a small board
    // is not shifted by its empty margins.
    m_gameField->SetPosition({Vec2(0, middleOfSpace + kLift) - middleOfCells, 0});
}
