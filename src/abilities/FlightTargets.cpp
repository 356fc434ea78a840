/*
 * Chooses where a butterfly flies and which plain piece a ghost bolt hits. For a butterfly,
 * candidates are gathered in stages, from the leading goal down to ordinary pieces, and a later
 * stage runs only while the list is still empty; one entry is then drawn at random. Food and cake
 * need a detour: food is served by clearing the cells it would fall through, a cake by its
 * remaining quarters. The search changes nothing on the board, so the caller must reserve the cell
 * it gets.
 */
#include <algorithm>
#include <iterator>

#include "abilities/AbilityManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/layers/CakePanel.h"
#include "match/pieces/Item.h"

namespace {

constexpr int kFinishedQuarter = -1;  // the `Defence` of a quarter of cake that has been eaten

bool IsFood(MissionKind kind) {
    // Relies on the food kinds standing side by side in the enum. HoldsFood does the same with the
    // food pieces.
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

bool HoldsFood(const Board& cell) {
    return cell.m_item && cell.m_item->m_ItemType >= ItemType::Misson_Food1 &&
           cell.m_item->m_ItemType <= ItemType::Misson_Food6;
}

/// The goals that are served before all others, or not at all.
bool IsLeading(MissionKind kind) {
    return kind == MissionKind::Stele || kind == MissionKind::Wafer || kind == MissionKind::Jam || IsFood(kind);
}

bool IsFree(const Board& cell) {
    // These flags are also set while a butterfly is on its way to the cell.
    return !cell.IsItemBrusting && !cell.IsPanelBrusting;
}

bool HasLayer(const Board& cell, PanelType type) {
    return IsFree(cell) && cell.GetPanel(type);
}

bool HasPiece(const Board& cell, ItemType type) {
    // The piece is read without a null test, so IsNowItemBrust must hold only for a cell that has
    // one.
    return cell.IsNowItemBrust() && cell.m_item->m_ItemType == type;
}

bool HasUnmatchedPiece(const Board& cell, ItemType type) {
    return HasPiece(cell, type) && !cell.IsMatchBrust;
}

bool WantsJam(const Board& cell) {
    if (!IsFree(cell) || cell.IsPanelNeverMission() || cell.IsJamBoard) return false;
    // Jam can go on a bare cell, or on one whose first layer can be broken and has at least 1
    // Defence left.
    return cell.m_listPanel.empty() || (cell.m_listPanel.front()->PanelBrust && cell.m_listPanel.front()->Defence >= 1);
}

/// Whether a hit on the cell itself would bring a goal of that kind nearer.
bool Serves(const Board& cell, MissionKind kind) {
    using enum MissionKind;
    // The colour goals are cast straight to ColorType, so both enums must number the colours from
    // Red to Orange alike.
    if (kind >= Red && kind <= Orange) {
        return HasUnmatchedPiece(cell, ItemType::Normal) && cell.m_item->m_Color == static_cast<ColorType>(kind);
    }
    switch (kind) {
        case Donut: return HasPiece(cell, ItemType::Donut);
        case Spiral: return HasPiece(cell, ItemType::Spiral);
        case Bottle: return HasUnmatchedPiece(cell, ItemType::Key);
        case TimeBomb: return HasUnmatchedPiece(cell, ItemType::TimeBomb);
        case Bear: return HasUnmatchedPiece(cell, ItemType::JellyBear);
        case Bread: return HasLayer(cell, PanelType::Bread_Block);
        case LollyCage: return HasLayer(cell, PanelType::Lolly_Cage);
        case IceCage: return HasLayer(cell, PanelType::Ice_Cage);
        case Cracker: return HasLayer(cell, PanelType::Cracker);
        case S_Tree: return HasLayer(cell, PanelType::S_Tree);
        case IceCream: return HasLayer(cell, PanelType::IceCream_Block);
        case Wafer: return HasLayer(cell, PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy();
        case Jam: return WantsJam(cell);
        case Stele:
            return HasLayer(cell, PanelType::Stele) && cell.GetPanel(PanelType::Stele_Hide) &&
                   !cell.GetPanel(PanelType::Ring) && cell.IsNowPanelBrustDestroy() && !cell.IsMatchBrust;
        default: return false;
    }
}

/// The top left quarter of the cake that lies on the cell.
const Panel* FirstQuarter(const Board& cell) {
    const Board* first = &cell;
    // B lies to the right of A, C below it and D diagonally below, so the step back is left, up,
    // or both. The result is null if that step leaves the board or finds no A there.
    if (cell.GetPanel(PanelType::Cake_B)) first = cell.Left();
    if (cell.GetPanel(PanelType::Cake_C)) first = cell.Top();
    if (cell.GetPanel(PanelType::Cake_D)) first = cell.TopLeft();
    return first ? first->GetPanel(PanelType::Cake_A) : nullptr;
}

/// Appends the quarters of the cake that are left, but none that a burst or another flight has taken: the flight
/// that landed first would let go of it under the other.
void AddFreeQuarters(const Panel* firstQuarter, std::vector<Board*>& list) {
    std::vector<Board*> quarters;
    AbilityManager::GetRemainCakeBoard(firstQuarter, quarters);
    std::ranges::copy_if(quarters, std::back_inserter(list), [](const Board* cell) { return IsFree(*cell); });
}

/// Appends what keeps the food in the cell from falling.
void AddCellsInTheWay(const Board& food, std::vector<Board*>& list) {
    for (Board* next : food.DropReference()) {
        if (!next->IsNowBoardBrust() || next->IsMatchBrust) continue;
        // A cake in the way is replaced by its free quarters. If it blocks two columns of food,
        // its quarters are listed twice and become likelier.
        if (next->IsCakeBoard) {
            AddFreeQuarters(FirstQuarter(*next), list);
        } else {
            list.push_back(next);
        }
    }
}

void AddBreakableLayers(const std::vector<Board*>& cells, std::vector<Board*>& list) {
    for (Board* cell : cells) {
        if (cell->IsItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
        if (cell->IsCakeBoard) {
            // Only the cell with the A quarter adds the cake; for the other three the lookup is
            // null and adds nothing. Each cake is thus listed once.
            AddFreeQuarters(cell->GetPanel(PanelType::Cake_A), list);
        } else {
            list.push_back(cell);
        }
    }
}

void AddPieces(const std::vector<Board*>& cells, std::vector<Board*>& list) {
    for (Board* cell : cells) {
        if (cell->IsNowItemBrust() && cell->m_item->GetNode().IsActive() && !cell->IsMatchBrust) list.push_back(cell);
    }
}

/// The one kind that goes before all other goals; `None` when there is none.
MissionKind LeadingKind(const std::vector<MissionInfo>& missions, bool isJam) {
    const auto isOpen = [&](auto fits) {
        return std::ranges::any_of(missions,
                                   [&](const MissionInfo& goal) { return goal.count > 0 && fits(goal.kind); });
    };
    // The order here is the priority: with stele and food goals both open, stele wins. Jam comes
    // third, and counts only for a butterfly that starts on jam.
    for (const MissionKind floor : {MissionKind::Stele, MissionKind::Wafer}) {
        if (isOpen([floor](MissionKind kind) { return kind == floor; })) return floor;
    }
    if (isJam) return MissionKind::Jam;
    // Stands for every open food goal, since the search asks only whether the kind is food.
    return isOpen(IsFood) ? MissionKind::StrawberryCake : MissionKind::None;
}

}  // namespace

bool AbilityManager::IsMissionTargetBoard(const Board* board) {
    // A bottle cage rules the cell out, and so does a cake quarter with Defence below 2. A cell
    // without layers passes.
    return std::ranges::none_of(board->m_listPanel, [](const Panel* layer) {
        const bool isCake = layer->m_PanelType >= PanelType::Cake_A && layer->m_PanelType <= PanelType::Cake_D;
        return layer->m_PanelType == PanelType::Bottle_Cage || (isCake && layer->Defence < 2);
    });
}

void AbilityManager::GetRemainCakeBoard(const Panel* CakePanel_A, std::vector<Board*>& list) {
    if (!CakePanel_A) return;
    Board* first = CakePanel_A->m_Board;
    for (Board* cell : {first, first->Right(), first->Bottom(), first->BottomRight()}) {
        const CakePanel* quarter = cell ? cell->GetPanel<CakePanel>() : nullptr;
        // A quarter at Defence 0 still counts; only the finished value leaves it out.
        if (quarter && quarter->Defence != kFinishedQuarter) list.push_back(cell);
    }
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) const {
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!IsMissionTargetBoard(cell)) continue;
        // The check above applies to the cell that holds the food, not to the cells in its way
        // that are added here.
        if (IsFood(mskind) && HoldsFood(*cell)) AddCellsInTheWay(*cell, list);
        if (Serves(*cell, mskind)) list.push_back(cell);
    }
}

Board* AbilityManager::GetFlyTargetBoard(bool isJam) const {
    const std::vector<MissionInfo>& missions = MissionManager::Instance()->List_MsInfo_PC;
    std::vector<Board*> list;  // a cell that is listed twice is twice as likely

    GetMissionTargetBoards(LeadingKind(missions, isJam), list);
    // All other open goals share one list, so a goal with more cells draws more flights: 6 cells
    // against 2 get three in four.
    if (list.empty()) {
        for (const MissionInfo& goal : missions) {
            if (goal.count > 0 && !IsLeading(goal.kind)) GetMissionTargetBoards(goal.kind, list);
        }
    }
    // Keys are a fallback only where the level lists no bottle goal at all. One that is already
    // finished still counts as listed and skips this step.
    if (list.empty() && std::ranges::count(missions, MissionKind::Bottle, &MissionInfo::kind) == 0) {
        GetMissionTargetBoards(MissionKind::Bottle, list);
    }
    if (list.empty()) AddBreakableLayers(m_MatchMgr->m_ListBoard, list);
    if (list.empty()) AddPieces(m_MatchMgr->m_ListBoard, list);
    // Null tells the caller that no stage found a cell.
    return list.empty() ? nullptr : RulesRandom().Pick(list);
}

Board* AbilityManager::GetGhostTargetBoard() const {
    const int start = RulesRandom().Range(0, MatchDefine::kCellCount);
    for (int k = 0; k < MatchDefine::kCellCount; ++k) {
        // Goes once round the board from a random cell and takes the first that fits. The
        // remainder wraps the index, so the last cell is followed by cell 0.
        Board* cell = m_MatchMgr->m_ListBoard[(start + k) % MatchDefine::kCellCount];
        const bool isPlain = cell->m_item && cell->m_item->m_ItemType == ItemType::Normal;
        // Cells already picked by the ghost are marked as bursting, so its next bolt finds a
        // different one.
        if (isPlain && !cell->IsDropAnim && !cell->IsItemBrusting) return cell;
    }
    return nullptr;
}
