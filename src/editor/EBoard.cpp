// An editor cell and the stage record; its piece, focus marker and arrows.

#include "editor/EBoard.h"

#include <algorithm>

#include "editor/CompManager.h"
#include "editor/DropEBoard.h"
#include "editor/EditorManager.h"
#include "editor/Shapes.h"
#include "editor/StandIns.h"
#include "engine/ui/Image.h"
#include "frame/data/Json.h"

// Cells are numbered row by row, so x = 2, y = 1 gives MaxX + 2.
void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    INDEX = x + MatchDefine::MaxX * y;
}

void EBoard::Reset() {
    // Load and the setters reach the stage through this pointer, so Reset has to run first.
    CCS = &Edit_Mgr->CSD;
    ClearAll();
}

void EBoard::Load() {
    IninDropDir(CCS->DropDirs[INDEX]);
    for (const PanelData& layer : CCS->panels[INDEX].listinfo) LoadLayer(layer);
    // The piece comes after the layers because SetItem refuses it on a cell that has no layer yet.
    if (CCS->items[INDEX] != ItemType::None) {
        SetItem(&Edit_Mgr->m_standIns->EntryFor(CCS->items[INDEX], CCS->colors[INDEX]), false);
    }
    Etc_Img->GetNode().SetActive(false);
    if (std::ranges::count(CCS->focus, INDEX) > 0) SetEtc(*CompManager::GetEtcComp(EtcType::Focus));
    ShowMarks();
}

void EBoard::LoadLayer(const PanelData& layer) {
    const std::optional<Slot> slot = SlotOf(layer.paneltype);
    if (!slot) return m_unknownLayers.push_back(layer);
    // The first layer of a slot is the one shown; later ones are kept only to be written back.
    if (LayerIn(*slot)) return m_slots[*slot].hidden.push_back(layer);

    if (layer.paneltype == PanelType::ConveyerBelt) {
        const std::optional<ConveyerBeltInfo> belt = ReadBelt(layer);
        // A belt record that cannot be read is kept as it came, so saving does not lose it.
        if (!belt) return m_slots[*slot].hidden.push_back(layer);
        m_ConveyerBeltInfo = *belt;
    }
    // Both values must be set before Fill, which draws the stele's part and the warp's number from
    // them.
    if (slot == B) PanelB_Value = layer.value;
    if (slot == T) PanelT_Value = layer.value;
    Fill(*slot, Edit_Mgr->m_standIns->EntryFor(layer.paneltype, layer.defence));
}

PanelData EBoard::RecordOf(Slot slot) const {
    PanelData layer{LayerIn(slot)->m_PanelType, LayerIn(slot)->Defence};
    if (slot == B) layer.value = PanelB_Value;
    if (slot == T) layer.value = PanelT_Value;
    if (layer.paneltype == PanelType::ConveyerBelt) layer.addData = json::Write(m_ConveyerBeltInfo);
    return layer;
}

void EBoard::SaveCopyData() {
    // The first direction is the one that pieces take. The arrows do not show that, so it stays while they do.
    const std::vector<DROP_DIR> arrows = Drop_EBoard->DropComps();
    // With {L, U} stored, the arrows read back as {U, L}. That is a permutation, so L stays first.
    if (!std::ranges::is_permutation(arrows, CCS->DropDirs[INDEX])) CCS->DropDirs[INDEX] = arrows;

    std::vector<PanelData>& layers = CCS->panels[INDEX].listinfo;
    layers.clear();
    for (const Slot slot : {D, B, F, Un, Up, T}) {
        if (LayerIn(slot)) layers.push_back(RecordOf(slot));
        // Hidden layers follow the shown one, so the next load shows the same layer again.
        std::ranges::copy(m_slots[slot].hidden, std::back_inserter(layers));
    }
    std::ranges::copy(m_unknownLayers, std::back_inserter(layers));

    CCS->items[INDEX] = Item_Comp ? Item_Comp->m_ItemType : ItemType::None;
    CCS->colors[INDEX] = Item_Comp ? Item_Comp->m_ColorType : ColorType::None;
    ShowMarks();
    Edit_Mgr->TextInfoUpdate();
}

void EBoard::ShowMarks() {
    const auto isRandom = [](const Comp* comp) { return comp && comp->HasRandomColor(); };
    m_randomColorMark->SetActive(isRandom(Item_Comp) || isRandom(LayerIn(Un)));
    const auto hidesAny = [](const SlotContent& slot) { return !slot.hidden.empty(); };
    m_hiddenLayersMark->SetActive(!m_unknownLayers.empty() || std::ranges::any_of(m_slots, hidesAny));
}

void EBoard::SetItem(const ItemComp* icomp, bool save) {
    if (!icomp || !CheckPossbleItem()) return;
    Item_Comp = icomp;
    icomp->ShowOn(*Item_Img);
    if (save) SaveCopyData();
}

// Goes through SetItem, so a cell whose layers allow no piece stays without one.
void EBoard::SetPlainPiece() {
    SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false);
}

void EBoard::ClearPiece() {
    Item_Comp = nullptr;
    Item_Img->GetNode().SetActive(false);
}

void EBoard::DeleteItem() {
    if (!Item_Comp) return;
    ClearPiece();
    if (!Edit_Mgr->isControl) SetPlainPiece();
    SaveCopyData();
}

void EBoard::SetEtc(const EtcComp& ecomp) {
    ecomp.ShowOn(*Etc_Img);
    // The focus list is edited directly, not by SaveCopyData, and holds a cell's index only once
    // however often it is painted.
    if (std::ranges::count(CCS->focus, INDEX) == 0) CCS->focus.push_back(INDEX);
}

void EBoard::DeleteEtc() {
    Etc_Img->GetNode().SetActive(false);
    std::erase(CCS->focus, INDEX);
}

void EBoard::SetDropDir(const DropComp* dcomp, bool save) {
    if (!dcomp) return;
    Drop_EBoard->SetDropImage(*dcomp);
    if (save) SaveCopyData();
}

void EBoard::DeleteDropDir() {
    Drop_EBoard->DeleteDropImage();
    // With no arrow left, DropComps reports U, so that is what the stage gets.
    SaveCopyData();
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& drop_dirs) {
    Drop_EBoard->DeleteDropImage();
    // Load passes the stage's own list here. Saving inside the loop could replace that list while
    // it is being walked, hence the false.
    for (const DROP_DIR dir : drop_dirs) SetDropDir(CompManager::GetDropComp(dir), false);
}
