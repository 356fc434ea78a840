// Painting and erasing the layers of an editor cell.

#include <algorithm>

#include "editor/CompManager.h"
#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "editor/Shapes.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "match/layers/Panel.h"
#include "match/layers/PanelManager.h"

namespace {

using enum PanelType;

// Cakes and jewel trees cover two by two cells.
constexpr Point kBlockSize{2, 2};
constexpr Vec2 kTopEdge{40, -10};
constexpr Vec2 kBottomEdge{40, -70};

// Includes both ends and relies on the order of the enumerators, so a kind inserted inside a range
// takes on that range's slot and rules.
bool IsBetween(PanelType type, PanelType first, PanelType last) {
    return type >= first && type <= last;
}

bool IsCreator(PanelType type) {
    return IsBetween(type, Creator_Key_TimeBomb, Creator_Food);
}

bool IsWarp(PanelType type) {
    return type == Warp_In || type == Warp_Out;
}

/// True also for no layer, and for a kind that has no template.
bool HasFlag(const PanelComp* comp, bool Panel::*flag) {
    const Panel* info = comp ? PanelManager::Instance()->GetPanelInfo(comp->m_PanelType) : nullptr;
    return !info || info->*flag;
}

void ShowNumber(Text& label, int number, bool isShown) {
    label.SetText(std::to_string(number));
    label.GetNode().SetActive(isShown);
}

}  // namespace

// LoadLayer sets kinds without a slot aside. SetPanel and DeletePanel call value() on the result,
// so they throw for such a kind.
std::optional<EBoard::Slot> EBoard::SlotOf(PanelType type) {
    if (type == Default_Full || type == Default_Empty || type == Creator_Empty) return D;
    if (type == Stele) return B;
    if (IsBetween(type, Jam, Stele_Hide)) return F;
    if (IsBetween(type, Fixed_Block, JewelTree_D)) return Un;
    if (IsBetween(type, Bottle_Cage, Lolly_Cage) || IsCreator(type)) return Up;
    if (IsBetween(type, JellyBearStart, Warp_In)) return T;
    return std::nullopt;
}

// The ground entries have to be registered before a cell is painted, as the result is dereferenced
// unchecked.
const PanelComp& EBoard::Ground(PanelType type) {
    return *CompManager::GetPanelComp(type, -1);
}

bool EBoard::CheckPossbleItem(const PanelComp* comp) {
    return HasFlag(comp, &Panel::ItemExist);
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp* comp) {
    return HasFlag(comp, &Panel::TogetherMission);
}

bool EBoard::CheckPossbleItem() const {
    return AreAllLayers(CheckPossbleItem);
}

bool EBoard::CheckBoardMission() const {
    return AreAllLayers(CheckPossbleTogetherMission);
}

bool EBoard::AreAllLayers(bool (*test)(const PanelComp*)) const {
    // Empty slots pass the test, so without this check a cell with no layer at all would accept a
    // piece.
    const bool hasLayers = std::ranges::any_of(m_slots, [](const SlotContent& slot) { return slot.comp != nullptr; });
    return hasLayers && std::ranges::all_of(m_slots, test, &SlotContent::comp);
}

bool EBoard::Holds(Slot slot, PanelType type) const {
    return LayerIn(slot) && LayerIn(slot)->m_PanelType == type;
}

// Conflicting content is removed first, then the layer is filled in, and the stage is written
// last, so it gets only the finished cell.
void EBoard::SetPanel(const PanelComp& pcomp, bool save) {
    const PanelType type = pcomp.m_PanelType;
    const Slot slot = SlotOf(type).value();
    if (!CheckPossbleItem(&pcomp)) ClearPiece();
    if (!CheckPossbleTogetherMission(&pcomp)) Clear({F});

    // A ground other than the full floor takes everything off the cell, layers without a slot
    // included.
    if (slot == D && type != Default_Full) ClearAll();
    // Other layers need the full floor beneath them, so painting on a hole creates it first.
    if (slot != D && !Holds(D, Default_Full)) {
        if (save) Edit_Mgr->ReportNewBoardCell(INDEX, type);
        Clear({D});
        Fill(D, Ground(Default_Full));
    }
    if (IsCreator(type) || IsBetween(type, JewelTree_A, JewelTree_D)) Clear({B, F});
    if (IsCreator(type) || QuarterOf(type)) {
        Clear({Un, Up, T});
        ClearPiece();
    }
    // The number belongs to warps. Zeroing it keeps an old pair number out of another mark's
    // record.
    if (slot == T && !IsWarp(type)) PanelT_Value = 0;

    // A goal's floor is refused while a layer on the cell cannot share with it. The other slots
    // take the new layer regardless, since what conflicts was cleared above.
    if (slot != F || CheckBoardMission()) {
        m_slots[slot].hidden.clear();
        Fill(slot, pcomp);
    }
    // Replaces any piece already there, but only if the layers still on the cell allow one.
    if (type == Default_Full) SetPlainPiece();
    if (save) SaveCopyData();
}

void EBoard::SetPanel_Click(const PanelComp& pcomp) {
    if (pcomp.m_PanelType == Cake_A || pcomp.m_PanelType == JewelTree_A) return SetBlock(pcomp);
    if (pcomp.m_PanelType != Stele) return SetPanel(pcomp, true);
    for (EBoard* cell : GetSteleBoads(pcomp.Defence)) {
        // The anchor goes in before SetPanel, because Fill picks this cell's part of the picture
        // by it and the save records it.
        cell->PanelB_Value = INDEX;
        cell->SetPanel(pcomp, true);
    }
}

void EBoard::SetBlock(const PanelComp& topLeft) {
    for (EBoard* cell : CellsOf(kBlockSize)) {
        // The offset from the top left cell, {1, 0} for its right neighbour, selects the part.
        // Each part needs a registered entry with the same Defence.
        const PanelType part = PartAt(topLeft.m_PanelType, {cell->X - X, cell->Y - Y});
        cell->SetPanel(*CompManager::GetPanelComp(part, topLeft.Defence), true);
    }
}

std::vector<EBoard*> EBoard::GetSteleBoads(int type) const {
    std::vector<EBoard*> cells = CellsOf(SteleSize(type));
    if (std::ranges::any_of(cells, [](const EBoard* cell) { return cell->Holds(B, Stele); })) cells.clear();
    return cells;
}

std::vector<EBoard*> EBoard::CellsOf(Point size) const {
    std::vector<EBoard*> cells;
    // A width of 2 fits at column MaxX - 2 but not at MaxX - 1. A block that does not fit gives no
    // cells, so callers paint nothing rather than a part of it.
    if (X + size.x > MatchDefine::MaxX || Y + size.y > MatchDefine::MaxY) return cells;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cells.push_back(Edit_Mgr->GetEBoard(INDEX + x + MatchDefine::MaxX * y));
    }
    return cells;
}

void EBoard::DeletePanel(const PanelComp& pcomp) {
    const Slot slot = SlotOf(pcomp.m_PanelType).value();
    // Erasing the floor leaves a hole, and erasing any other ground brings the floor back, so the
    // ground slot does not end up empty. SetPanel does not save here because the end of this
    // method does.
    if (pcomp.m_PanelType == Default_Full) {
        Drop_EBoard->DeleteDropImage();
        SetPanel(Ground(Default_Empty), false);
    } else if (slot == D) {
        SetPanel(Ground(Default_Full), false);
    } else {
        Clear({slot});
    }
    // Painting such a layer removed the piece, so erasing it puts a plain one back if the
    // remaining layers allow it.
    if (!CheckPossbleItem(&pcomp)) SetPlainPiece();
    SaveCopyData();
}

void EBoard::Fill(Slot slot, const PanelComp& pcomp) {
    const PanelType type = pcomp.m_PanelType;
    Image& image = *m_slotImages[slot];
    m_slots[slot].comp = &pcomp;
    pcomp.ShowOn(image);

    if (type == Default_Empty) image.GetNode().SetActive(false);
    // Index 4 gets the first floor sprite and 5 the second; an entry with a Defence of 0 or more
    // uses the third at any index.
    if (type == Default_Full) image.SetSprite(pcomp.Defence >= 0 ? PanelD_Spr3 : INDEX % 2 ? PanelD_Spr2 : PanelD_Spr1);
    if (slot == B) {
        const Point anchor = PositionOfCell(PanelB_Value);
        // With the anchor at column 3, row 2, the cell at column 4, row 2 shows part {1, 0}.
        ShowPart(image, SteleSize(pcomp.Defence), {X - anchor.x, Y - anchor.y});
        ShowNumber(*PanelB_Text, PanelB_Value, true);
    } else if (slot == Un) {
        const std::optional<Point> quarter = QuarterOf(type);
        ShowPart(image, quarter ? kBlockSize : Point{1, 1}, quarter.value_or(Point{}));
        PanelUn_Img_Sub->GetNode().SetActive(false);
        // Has to follow ShowPart, which resets the rotation and scale that a belt sets, and the
        // hiding of the end marker.
        if (type == ConveyerBelt) DrawBelt();
    } else if (slot == T) {
        image.GetNode().SetLocalPosition({type == Warp_Out ? kTopEdge : kBottomEdge, 0});
        image.SetNativeSize();
        ShowNumber(*PanelT_Text, PanelT_Value, IsWarp(type));
    }
}

void EBoard::ShowPart(Image& image, Point size, Point part) const {
    const Vec2 cell = GetNode().Size();
    const Vec2 cells(size.x, size.y);
    // Moves the whole picture so that the wanted part lies over this cell. In a 2 by 2 picture,
    // part {0, 0} shifts it half a cell right and down, and part {1, 0} half a cell left and down.
    const Vec2 toMiddle = ((cells - 1.f) / 2.f - Vec2(part.x, part.y)) * cell;
    image.GetNode()
        .SetSize(cells * cell)
        .SetLocalPosition(toMiddle.x, -toMiddle.y)
        .SetLocalRotation(0)
        .SetLocalScale(1);
}

void EBoard::Clear(std::initializer_list<Slot> slots) {
    for (const Slot slot : slots) {
        // Drops the hidden layers too, so the next save no longer writes them.
        m_slots[slot] = {};
        m_slotImages[slot]->GetNode().SetActive(false);
        // The value goes with the slot, so a new anchor or pair number must be set after clearing.
        if (slot == B) ShowNumber(*PanelB_Text, PanelB_Value = 0, false);
        if (slot == T) ShowNumber(*PanelT_Text, PanelT_Value = 0, false);
        if (slot == Un) PanelUn_Img_Sub->GetNode().SetActive(false);
    }
}

void EBoard::ClearAll() {
    Clear({D, B, F, Un, Up, T});
    m_unknownLayers.clear();
    ClearPiece();
}
