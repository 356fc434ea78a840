#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "frame/Engine.h"
#include "match/MatchTypes.h"

class Board;
class UIMask;

/// A layer on a cell, and the base of every floor, obstacle, creator and marker. Its flags say what the cell's piece
/// may do, and whether the layer can be hit.
///
/// Layers are pooled, and only their cell gives them back (`Board::PanelDestroy`), which ends their routines and
/// tweens. Across a wait, hold a `Handle<Panel>`.
class Panel : public Component, public engine::PointerHandler {
public:
    /// The answer to a hit: whether the layer took it, and the layer.
    using Answer = std::function<void(bool, Panel*)>;

    /// Finds `m_SpriteRender`, unless the template has set it.
    void OnCreate() override;
    /// Begins a use of the layer, which has been placed already. An override calls this first.
    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);

    /// A hit from the neighbour `arroundRoot`, or a direct one for null. The layer answers once, with its `Defence`
    /// already final, and the turn waits until it has. The base answers that nothing happened.
    virtual void Brust(Board* arroundRoot, Answer Complete);
    /// Reports to the missions. The cell calls it once for every hit taken.
    virtual void MissionApply() {}

    /// Shows entry `def` - 1 of `List_Sprite`, if there is one.
    virtual void SetSprite(int def);
    void SetVisible(bool visible);
    /// Appears during play.
    virtual void Create() {}
    /// A creator has given out a piece.
    virtual void AddAction() {}
    /// A piece has left or entered the board here. The base pulses.
    virtual void PlaySpriteAni();
    virtual void PlayEffect() {}
    /// Jitters the picture for five frames, within `power` world units.
    void Shake(float power);

    /// Uses the chosen booster on the cell.
    void OnPointerDown(const engine::PointerEvent& event) override;

    /// How far behind the pieces a layer of that type lies; the types below 0 lie in front of them.
    static float DepthOf(PanelType type);
    /// Lays a mask over the cell-sized square around its parent, which is at that depth, just in front of the pieces.
    static void CoverCell(UIMask& mask, float parentDepth);

    // Set by the template

    std::vector<const Sprite*> List_Sprite;  ///< One for each number of hits left, or for each colour.
    int CreateScore = 0;
    int DestoryScore = 0;                      ///< For each hit taken.
    bool ItemExist = true;                     ///< The cell may hold a piece,
    bool ItemDrop = true;                      ///< which may fall,
    bool ItemMatch = true;                     ///< match,
    bool ItemSwitch = true;                    ///< be swapped
    bool ItemBrust = true;                     ///< and burst.
    bool PanelBrust = true;                    ///< The layer is offered hits,
    bool ArountBrust = true;                   ///< also by bursts beside it,
    bool PanelDestroy = true;                  ///< and can be used up.
    bool TogetherMission = true;               ///< The cell counts for board-wide goals.
    SpriteRenderer* m_SpriteRender = nullptr;  ///< On a node of its own below the layer's; a hole has none.

    // Set by `Init`

    Board* m_Board = nullptr;  ///< Of a layer that covers several cells: the top left one.
    PanelType m_PanelType{};
    int Defence = 1;  ///< Hits left; below 1 it is offered none. Some types keep a colour or a size here.
    int Value = 0;
    bool bShaking = false;

private:
    Routine Co_Shake(int steps, float power);

    Vec3 m_pictureHome{0};  ///< Where the template has the picture.
    Tween m_pulse;
};
