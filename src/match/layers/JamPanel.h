#pragma once

#include <array>

#include "match/layers/Panel.h"

/// A floor that matches and abilities carry from cell to cell, and that nothing removes. Its picture joins up with the
/// jam around it. `List_Sprite` holds the tiles: lone, end, corner, straight, T and cross.
class JamPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Create() override;
    void MissionApply() override;

    /// Runs only in a step in which jam has been laid here or next door.
    void OnLateUpdate() override;

    /// Set by the template: what rounds off an inner corner, clockwise from the top left.
    std::array<Node*, 4> List_SpriteEdge{};

private:
    static bool IsPanel(const Board* bd);
    void SetTile();
    void SetSpriteEdge();
};
