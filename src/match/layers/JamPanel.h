#pragma once

#include <array>

#include "match/layers/Panel.h"

/// A floor that matches and abilities carry from cell to cell, and that nothing removes. Its picture joins up with the
/// jam around it. `List_Sprite` holds the tiles: lone, end, corner, straight, T and cross, drawn joined at the bottom,
/// right and bottom, top and bottom, and top, right and bottom.
class JamPanel final : public Panel {
public:
    using Panel::SetSprite;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Fades new jam in, and counts it for the jam goal.
    void Create() override;
    void MissionApply() override;

    /// Runs only in a step in which jam has been laid here or next door.
    void OnLateUpdate() override;

    static bool IsPanel(const Board* bd);
    /// Picks the tile and its turn from the sides that hold jam, and rounds off the inner corners of a corner, T or
    /// cross.
    void SetSprite();
    /// Shows tile `def`, turned by `rot` degrees; a negative turn is clockwise.
    void SetSprite(int def, float rot);
    void SetSpriteEdge(bool lefttop, bool topright, bool rightbottom, bool bottomleft);

    /// Set by the template: what rounds off an inner corner, clockwise from the top left.
    std::array<Node*, 4> List_SpriteEdge{};
};
