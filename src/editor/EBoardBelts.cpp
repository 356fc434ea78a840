// Conveyor belts in the editor: making one of a drag, turning its ends, and drawing it.

#include <algorithm>
#include <cstdlib>

#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "editor/Shapes.h"
#include "engine/ui/Image.h"
#include "frame/Extensions.h"

namespace {

using enum ConveyerBeltType;

/// By `ConveyerBeltDir`.
constexpr struct {
    // Measured from the cell's top left corner with y pointing up, so positions inside the cell
    // have a negative y.
    Vec2 position;
    float degrees;
} kEndMarkers[] = {{{10, -40}, 90}, {{40, -10}, 0}, {{70, -40}, 90}, {{40, -70}, 0}};

/// Of a `Start` or an `End`.
ConveyerBeltDir& OpenSide(ConveyerBeltInfo& belt) {
    return belt.Type == Start ? belt.Dir_In : belt.Dir_Out;
}

}  // namespace

ConveyerBeltDir EBoard::GeDirOtherBoard(int c_index, int o_index) {
    const Point own = PositionOfCell(c_index), other = PositionOfCell(o_index);
    if (other.x != own.x) return other.x < own.x ? ConveyerBeltDir::Left : ConveyerBeltDir::Right;
    return other.y < own.y ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

// True only for cells that share an edge: a diagonal neighbour has a distance of 2, and a cell has
// 0 to itself.
bool EBoard::IsArroundBoard(int c_index, int o_index) {
    const Point own = PositionOfCell(c_index), other = PositionOfCell(o_index);
    return std::abs(own.x - other.x) + std::abs(own.y - other.y) == 1;
}

void EBoard::ListEboard_Add() {
    // Dragging back over a cell leaves it at its first place, which decides its neighbours in the
    // belt.
    if (std::ranges::count(List_EBoard, this) == 0) List_EBoard.push_back(this);
}

void EBoard::ConveyerBeltSetting() {
    const auto* selected = dynamic_cast<const PanelComp*>(EditorManager::Instance()->SelectComp());
    if (!selected || selected->m_PanelType != PanelType::ConveyerBelt || List_EBoard.size() < 2) return;

    const std::size_t last = List_EBoard.size() - 1;
    for (std::size_t k = 0; k <= last; ++k) {
        const auto sideOf = [k](std::size_t other) {
            return GeDirOtherBoard(List_EBoard[k]->INDEX, List_EBoard[other]->INDEX);
        };
        // For a drag over cells 0, 1 and 2 of the top row, cell 0 becomes the start, 1 the middle
        // and 2 the end, each with Left in and Right out. All three get WaropIndex 0, the start's
        // index, by which the two ends find each other later.
        List_EBoard[k]->m_ConveyerBeltInfo = {.Type = k == 0 ? Start : (k == last ? End : Mid),
                                              .Dir_In = k == 0 ? ConveyerBeltDir::Left : sideOf(k - 1),
                                              .Dir_Out = k == last ? ConveyerBeltDir::Right : sideOf(k + 1),
                                              .WaropIndex = List_EBoard.front()->INDEX};
    }
    // Only now, or the start might close a loop with what a later cell of the drag used to be.
    for (EBoard* cell : List_EBoard) cell->ConveyerBeltUpdate(true);
}

void EBoard::ConveyerBeltUpdate(bool save) {
    // Only a start or an end has an open side, so a middle cell has nothing to close.
    if (m_ConveyerBeltInfo.Type != Mid) CloseLoop();
    DrawBelt();
    if (save) SaveCopyData();
}

void EBoard::CloseLoop() {
    ConveyerBeltInfo& own = m_ConveyerBeltInfo;
    const auto found = std::ranges::find_if(Edit_Mgr->m_ListEBoard, [&](const EBoard* cell) {
        const ConveyerBeltInfo& other = cell->m_ConveyerBeltInfo;
        // The slot is checked as well because a cell keeps its belt record after the belt is
        // erased.
        return cell->Holds(Un, PanelType::ConveyerBelt) && other.Type == (own.Type == Start ? End : Start) &&
               other.WaropIndex == own.WaropIndex;
    });
    if (found == Edit_Mgr->m_ListEBoard.end()) return;

    EBoard& otherEnd = **found;
    const auto faces = [](EBoard& from, const EBoard& to) {
        return OpenSide(from.m_ConveyerBeltInfo) == GeDirOtherBoard(from.INDEX, to.INDEX);
    };
    // The ends join only when they share an edge and each open side points at the other cell.
    if (!IsArroundBoard(INDEX, otherEnd.INDEX) || !faces(*this, otherEnd) || !faces(otherEnd, *this)) return;
    // Both ends become Mid before the other is updated. Its update then skips CloseLoop, which
    // ends the recursion; this cell is drawn by the caller.
    own.Type = otherEnd.m_ConveyerBeltInfo.Type = Mid;
    otherEnd.ConveyerBeltUpdate(true);
}

void EBoard::TurnOpenEnd(bool isClockwise) {
    if (!Holds(Un, PanelType::ConveyerBelt) || m_ConveyerBeltInfo.Type == Mid) return;
    ConveyerBeltDir& side = OpenSide(m_ConveyerBeltInfo);
    side = isClockwise ? Extensions::Next(side) : Extensions::Before(side);
    // A turn may bring the ends face to face, so the update can close the loop. Its cells are then
    // all Mid and can no longer be turned.
    ConveyerBeltUpdate(true);
}

void EBoard::DrawBelt() {
    ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    const int in = static_cast<int>(belt.Dir_In);
    // Opposite sides are two apart in the enum: Left and Right are 0 and 2, Top and Bottom 1 and
    // 3.
    const bool isStraight = std::abs(in - static_cast<int>(belt.Dir_Out)) == 2;
    const bool isMirrored = !isStraight && Extensions::Next(belt.Dir_Out) != belt.Dir_In;
    Image& picture = *m_slotImages[Un];
    picture.SetSprite(isStraight ? ConveyerBelt1 : ConveyerBelt2);
    // The pictures are drawn for pieces entering from the left, so the entry side gives the
    // rotation. A curve from Left to Bottom is used as it is, while Left to Top is the same
    // picture flipped vertically.
    picture.GetNode().SetLocalRotation(-90.f * static_cast<float>(in)).SetLocalScale({1, isMirrored ? -1 : 1});

    Node& marker = PanelUn_Img_Sub->GetNode().SetActive(belt.Type != Mid);
    if (!marker.IsActive()) return;
    const auto& place = kEndMarkers[static_cast<int>(OpenSide(belt))];
    marker.SetLocalPosition({place.position, 0}).SetLocalRotation(place.degrees);
    PanelUn_Img_Sub->SetSprite(ConveyerBelt3);
    PanelUn_Img_Sub->SetNativeSize();
}
