/*
 * Gives a cell its layers, edge masks and piece, and takes them away again. Layers come from
 * PanelManager through MakePanel and go back through ObjectPool. Those made by GenPanel join the
 * cell's own m_listPanel, which its rule queries read, while those made by GenSpecialPanel join
 * board-wide lists and are known to the cell by flags and pointers. The two groups are therefore
 * cleared by separate calls, PanelDestroy and SpecialPanelDestory. Pieces are simpler: a cell
 * holds at most one in m_item, and GenItem replaces it.
 */
#include "frame/ObjectPool.h"
#include "frame/widgets/UIMask.h"
#include "match/Board.h"
#include "match/Creators.h"
#include "match/MatchManager.h"
#include "match/Stage.h"
#include "match/layers/BottleCagePanel.h"
#include "match/layers/ConveyerBeltPanel.h"
#include "match/layers/PanelManager.h"
#include "match/layers/RingPanel.h"
#include "match/layers/StelePanel.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"

namespace {

constexpr float kEdgeMaskDepth = 1.01f;

// Null is accepted, so callers can pass a slot that was never filled or a lookup that found
// nothing.
void GiveBack(Panel* panel) {
    if (panel) ObjectPool::Instance()->Restore(panel->GetNode());
}

template <class List>
void GiveBackAll(List& panels) {
    for (Panel* panel : panels) GiveBack(panel);
    panels.clear();
}

// The layers went with their scene, so they are only forgotten.
const engine::ResetOnUnload kReset([] {
    Board::ListWarpPanel.clear();
    Board::ListFoodArvPanel.clear();
    Board::ListBearStartPanel.clear();
    Board::ListConveyerBeltPanel.clear();
    // IsHeldAtWarp compares a piece's passes with this count, so a leftover from the last scene
    // would let pieces go round more often.
    Board::WarpCount = 0;
    Board::Clear();
});

}  // namespace

// Layers

Panel* Board::MakePanel(PanelType type, Vec3 localPosition, int def, int val, const std::string& addInfo) {
    // Returns null when no panel could be created; otherwise the layer already stands in its place
    // when Init runs.
    Panel* panel = PanelManager::Instance()->CreatePanel(type, GetNode());
    if (!panel) return nullptr;
    panel->GetNode().SetLocalPosition(localPosition);
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

// The floor is kept in its own slot and not in m_listPanel, so the layer queries don't see it.
// RefillRow reads an empty slot as a cell without a floor.
void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    GiveBack(m_defaultPanel);
    m_defaultPanel = MakePanel(type, {0, 0, Panel::DepthOf(type)}, def, val, addInfo);
}

// Appends to m_listPanel, so the newest layer is the last one, which IsNowPanelBrust asks. Returns
// null if nothing was added.
Panel* Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // Puts the anchor's own Panel object in this cell's list too, so its state is common to the
    // cells that share it. The anchor must already have its layer, or this cell gets none. A
    // shared layer skips RegisterPanel, which ran for the anchor.
    const auto share = [this](const Board* anchor, PanelType shared) {
        Panel* panel = anchor ? anchor->GetPanel(shared) : nullptr;
        if (panel) m_listPanel.push_back(panel);
        return panel;
    };
    // For a stele, val is the index of the anchor cell. If MaxX were 9, val 21 would mean x = 21 %
    // 9 = 3 and y = 21 / 9 = 2. The anchor itself has val equal to its own index and goes on to
    // make the layer.
    if (type == PanelType::Stele && val != Index()) {
        return share(m_matchMgr->GetBoard(val % MatchDefine::MaxX, val / MatchDefine::MaxX), type);
    }
    if (type == PanelType::JewelTree_B) return share(Left(), PanelType::JewelTree_A);
    if (type == PanelType::JewelTree_C) return share(Top(), PanelType::JewelTree_A);
    if (type == PanelType::JewelTree_D) return share(TopLeft(), PanelType::JewelTree_A);

    Panel* panel = MakePanel(type, {0, 0, Panel::DepthOf(type)}, def, val, addInfo);
    if (!panel) return nullptr;
    m_listPanel.push_back(panel);
    RegisterPanel(*panel);
    return panel;
}

// Sets the flags and board-wide lists that go with a layer. The casts are to references, so a
// panel whose class doesn't fit its type throws instead of entering a list as null.
void Board::RegisterPanel(Panel& panel) {
    switch (panel.m_PanelType) {
        case PanelType::Jam: IsJamBoard = true; break;
        case PanelType::Stele_Hide: IsSteleHide = true; break;
        case PanelType::Stele: dynamic_cast<StelePanel&>(panel).SetSteleBoards(SteleType{panel.Defence}); break;
        case PanelType::Creator_Empty: IsCreatorEmpty = true; break;
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: IsCakeBoard = true; break;
        case PanelType::MagicColor: ListMagicColorBoard.push_back(this); break;
        case PanelType::Bottle_Cage: ListBottlePanel.push_back(&dynamic_cast<BottleCagePanel&>(panel)); break;
        case PanelType::Ring:
            IsRingBoard = true;
            ListRingPanel.push_back(&dynamic_cast<RingPanel&>(panel));
            break;
        default:
            // Creator flags are member pointers in a table, which CreatorSpawnItem reads as well,
            // so a kind listed there needs no case here.
            for (const CreatorKind& creator : kCreatorKinds) {
                if (creator.type == panel.m_PanelType) this->*creator.flag = true;
            }
    }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    if (type == PanelType::ConveyerBelt) {
        Panel* belt = MakePanel(type, {0, 0, Panel::DepthOf(type)}, def, val, addInfo);
        if (!belt) return;
        ListConveyerBeltPanel.push_back(&dynamic_cast<ConveyerBeltPanel&>(*belt));
        IsConveyerBeltBoard = true;
        return;
    }
    // This relies on the order of the enum. The last branch below takes whatever the tests before
    // it leave over, so a new type placed inside this range would be set up as a warp entrance.
    if (type < PanelType::JellyBearStart || type > PanelType::Warp_In) return;

    // A warp's exit lies on the edge that pieces come in by, the others on the edge that they leave by.
    const float side = type == PanelType::Warp_Out ? -1 : 1;
    // Multiplying by side mirrors x and y and keeps the depth: an offset of (0, 0.5) becomes (0,
    // -0.5) for a warp exit.
    Panel* panel = MakePanel(type, GetDropPanelPostion(type, 0) * Vec3(side, side, 1), def, val, addInfo);
    if (!panel) return;
    SetDropRotation(panel->GetNode());

    if (type == PanelType::JellyBearStart) {
        ListBearStartPanel.push_back(panel);
    } else if (type == PanelType::FoodArrive) {
        ListFoodArvPanel.push_back(panel);
    } else if (type == PanelType::Warp_Out) {
        ListWarpPanel.push_back(panel);
        m_warpOutPanel = panel;
        IsWarpOutBoard = true;
        m_warpInBoard = FindWarpPartner(PanelType::Warp_In, val);
    } else {
        ListWarpPanel.push_back(panel);
        m_warpInPanel = panel;
        IsWarpInBoard = true;
        m_warpOutBoard = FindWarpPartner(PanelType::Warp_Out, val);
        // Only entrances are counted, so a pair of warps adds one.
        ++WarpCount;
    }
}

// Pairs an entrance and an exit by equal value, taking the first in index order, or null if there
// is none. It searches the stage data and not the layers made so far, so it doesn't matter which
// end is generated first.
Board* Board::FindWarpPartner(PanelType type, int val) const {
    for (int index = 0; index < MatchDefine::kCellCount; ++index) {
        for (const PanelData& layer : m_stage->panels[index].listinfo) {
            if (layer.paneltype == type && layer.value == val) return m_matchMgr->m_ListBoard[index];
        }
    }
    return nullptr;
}

// The slots are emptied as they are given back, so a second call finds nothing to do.
void Board::PanelDestroy() {
    GiveBack(std::exchange(m_defaultPanel, nullptr));
    if (m_maskX) std::exchange(m_maskX, nullptr)->Destroy();
    if (m_maskY) std::exchange(m_maskY, nullptr)->Destroy();
    GiveBackAll(m_listPanel);
}

void Board::PanelDestroy(PanelType type) {
    PanelDestroy(GetPanel(type));
}

// A null panel changes nothing, which lets the overload by type pass on a failed GetPanel.
void Board::PanelDestroy(Panel* panel) {
    std::erase(m_listPanel, panel);
    GiveBack(panel);
}

// Only forgets the entries. The panels in these lists also sit in a cell's m_listPanel and go back
// to the pool from there.
void Board::Clear() {
    ListMagicColorBoard.clear();
    ListBottlePanel.clear();
    ListRingPanel.clear();
    ListSeed.clear();
    IsTutorialSeed = false;
}

void Board::SpecialPanelDestory() {
    WarpCount = 0;
    GiveBackAll(ListWarpPanel);
    GiveBackAll(ListFoodArvPanel);
    GiveBackAll(ListBearStartPanel);
    GiveBackAll(ListConveyerBeltPanel);
}

// Edge masks

void Board::MaskPanelX(float y) {
    // A mask that exists is kept, even if y differs, until PanelDestroy removes it.
    if (!m_maskX) m_maskX = MakeMask({0, y});
}

void Board::MaskPanelY(float x) {
    if (!m_maskY) m_maskY = MakeMask({x, 0});
}

Node* Board::MakeMask(Vec2 offset) {
    Node& node = GetNode().Instantiate(*m_maskPrefab).SetLocalPosition({offset, kEdgeMaskDepth});
    // The mask prefab must have a UIMask among its children, as the result is dereferenced
    // directly.
    Panel::CoverCell(*node.GetInChildren<UIMask>(), kEdgeMaskDepth);
    return &node;
}

// Pieces

Item* Board::GenItem(ItemType type, ColorType color, bool falling, bool score, bool changed) {
    // None leaves the present piece where it is, so emptying a cell takes ItemDestroy.
    if (type == ItemType::None) return nullptr;
    // The old piece must report to the missions before ItemDestroy clears m_item.
    if (m_item) {
        // A bear that turns into a plain piece has got away.
        if (type != ItemType::Normal || m_item->m_ItemType != ItemType::JellyBear) m_item->MissionApply();
        ItemDestroy();
    }

    m_item = m_itemMgr->CreateItem(type);
    if (!m_item) return nullptr;
    m_item->Init(this, type, color);
    // A falling piece starts one BoardWidth away along the drop vector, and ItemDropAnim then
    // brings it to the cell's own position.
    m_item->GetNode().SetPosition(GetBoardPos() + (falling ? GetDropVector() * MatchDefine::BoardWidth : Vec3(0)));
    m_item->PopIn(changed);
    if (score) m_matchMgr->ScoreTextShow(m_item->CreateScore, this, color);
    return m_item;
}

// Unlike GenItem, this doesn't store the piece in m_item or touch the one there; the caller has to
// keep the result.
Item* Board::CreateItem(ItemType type, ColorType color) {
    Item* item = m_itemMgr->CreateItem(type);
    if (!item) return nullptr;
    item->Init(this, type, color);
    item->GetNode().SetPosition(GetBoardPos());
    return item;
}

void Board::ItemDestroy() {
    if (m_item) std::exchange(m_item, nullptr)->Destroy();
    // A flag left set would make IsNowItemDrop refuse the next piece in this cell.
    IsDropAnim = false;
}

// Jam

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && !IsSteleHide && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (IsJamBoard) return;
    if (delay > 0) {
        CallAfter(delay, [this] { SpreadJam(); });
    } else {
        SpreadJam();
    }
}

void Board::SpreadJam() {
    // Asked again here because the cell may have changed during the delay, or been jammed by
    // another call.
    if (IsJamBoard || !IsJamPanelPossible()) return;
    if (Panel* jam = GenPanel(PanelType::Jam, -1, 0)) jam->Create();
}

// True means that jam was laid or that a layer that never counts for a mission stood in the way. A
// cell that can't take jam for another reason gives false.
bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    if (!IsJamPanelPossible()) return IsPanelNeverMission();
    JamPanelCreate(0);
    return true;
}
