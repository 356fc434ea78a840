#pragma once

#include <array>
#include <optional>
#include <vector>

#include "editor/Comp.h"
#include "match/Stage.h"

class DropEBoard;
class EditorManager;
class Panel;

/// One cell of the editor's grid. It holds a palette entry in each of six layer slots and one for the piece, keeps them
/// consistent as the mouse paints and erases, and writes itself into the stage after every edit. Its node's origin is
/// its top left corner. The setters that take `save` write the cell only when it is true.
class EBoard final : public Component, public engine::PointerHandler {
public:
    /// The layer slots, bottom first: the ground, a stele, a goal's floor, what stands on the cell, what lies over the
    /// piece, and a mark on an edge.
    enum Slot { D, B, F, Un, Up, T, kSlotCount };

    void Init(int x, int y);

    // The cell and the stage (EBoard.cpp)

    /// Empties the slots and takes the editor's stage. The focus marker, the arrows and the belt record stay.
    void Reset();
    /// Shows what the stage has for this cell. No rule is applied, so the stage is not changed by being looked at.
    void Load();
    void SaveCopyData();

    const PanelComp* LayerIn(Slot slot) const { return m_slots[slot].comp; }
    const ItemComp* Piece() const { return Item_Comp; }

    /// Does nothing on a cell whose layers allow no piece.
    void SetItem(const ItemComp* icomp, bool save);
    /// Leaves a plain piece of a random colour, or none while Control is held.
    void DeleteItem();
    void SetEtc(const EtcComp& ecomp);
    void DeleteEtc();
    void SetDropDir(const DropComp* dcomp, bool save);
    void DeleteDropDir();
    void IninDropDir(const std::vector<DROP_DIR>& drop_dirs);

    // Layers (EBoardLayers.cpp)

    /// Places one layer, and removes what cannot share the cell with it.
    void SetPanel(const PanelComp& pcomp, bool save);
    /// The same for the whole of a cake, jewel tree or stele, whose top left cell this is.
    void SetPanel_Click(const PanelComp& pcomp);
    /// Empties the slot of that kind of layer, whatever it holds.
    void DeletePanel(const PanelComp& pcomp);
    /// The cells of a stele anchored here; none when it would leave the grid or overlap another.
    std::vector<EBoard*> GetSteleBoads(int type) const;

    static bool CheckPossbleItem(const PanelComp* comp);
    static bool CheckPossbleTogetherMission(const PanelComp* comp);
    bool CheckPossbleItem() const;
    bool CheckBoardMission() const;

    // Belts (EBoardBelts.cpp)

    /// Makes one belt of the cells of the drag that has just ended.
    static void ConveyerBeltSetting();
    /// Closes the loop when this end of a belt faces the other, and draws the cell from its record.
    void ConveyerBeltUpdate(bool save);
    /// The side of cell c on which cell o lies. The column decides first.
    static ConveyerBeltDir GeDirOtherBoard(int c_index, int o_index);
    static bool IsArroundBoard(int c_index, int o_index);

    // The mouse (EBoardPointer.cpp)

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent&) override { MouseOver = false; }
    void OnPointerUp(const engine::PointerEvent& event) override;

    static inline std::vector<EBoard*> List_EBoard;  ///< The cells of the left button's drag, each once, in order.
    static inline bool isDown = false;
    static inline bool isLeftDown = true;

    int X = 0;
    int Y = 0;
    int INDEX = 0;

    // Set by the template. The images of slots B and Un are cut off at the cell's edges, so that each cell of a large
    // layer shows its own part of the picture.
    std::array<Image*, kSlotCount> m_slotImages{};
    const Sprite* PanelD_Spr1 = nullptr;  ///< The floor at an even index.
    const Sprite* PanelD_Spr2 = nullptr;  ///< At an odd one.
    const Sprite* PanelD_Spr3 = nullptr;  ///< A floor outside the checkerboard.
    Text* PanelB_Text = nullptr;
    Text* PanelT_Text = nullptr;
    Image* PanelUn_Img_Sub = nullptr;       ///< Marks the open end of a belt.
    const Sprite* ConveyerBelt1 = nullptr;  ///< From the left to the right.
    const Sprite* ConveyerBelt2 = nullptr;  ///< From the left to the bottom.
    const Sprite* ConveyerBelt3 = nullptr;  ///< The end marker, as on the top edge.
    Image* Item_Img = nullptr;
    Image* Etc_Img = nullptr;
    DropEBoard* Drop_EBoard = nullptr;
    Node* m_randomColorMark = nullptr;
    Node* m_hiddenLayersMark = nullptr;

private:
    struct SlotContent {
        const PanelComp* comp = nullptr;
        /// Further layers of the file that belong in this slot. They stay until the slot is erased or painted over.
        std::vector<PanelData> hidden;
    };

    static std::optional<Slot> SlotOf(PanelType type);
    static const PanelComp& Ground(PanelType type);

    void LoadLayer(const PanelData& layer);
    PanelData RecordOf(Slot slot) const;
    void ShowMarks();
    void SetPlainPiece();
    void ClearPiece();

    void Fill(Slot slot, const PanelComp& pcomp);
    void ShowPart(Image& image, Point size, Point part) const;
    void Clear(std::initializer_list<Slot> slots);
    void ClearAll();
    void SetBlock(const PanelComp& topLeft);
    /// The cells of a rectangle that begins here, row by row; none when it would leave the grid.
    std::vector<EBoard*> CellsOf(Point size) const;
    bool AreAllLayers(bool (*test)(const PanelComp*)) const;
    bool Holds(Slot slot, PanelType type) const;

    void ListEboard_Add();
    static void ListEboard_Clear() { List_EBoard.clear(); }
    void DrawBelt();
    void CloseLoop();
    void TurnOpenEnd(bool isClockwise);

    void OnLeftSingleDown();
    void OnRightSingleDown();
    void ChangeWarpPair(int step);

    EditorManager* Edit_Mgr = nullptr;
    Stage* CCS = nullptr;
    std::array<SlotContent, kSlotCount> m_slots;
    std::vector<PanelData> m_unknownLayers;  ///< Of kinds that belong in no slot.
    const ItemComp* Item_Comp = nullptr;
    int PanelB_Value = 0;  ///< The index of the stele's anchor cell.
    int PanelT_Value = 0;  ///< The warp's pair number.
    ConveyerBeltInfo m_ConveyerBeltInfo;
    bool MouseOver = false;
};
