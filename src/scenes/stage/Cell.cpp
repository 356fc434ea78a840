/*
 * Registers the template of a board cell: a node marked as lasting for the pool, with a Board that
 * holds the edge mask's template and an arrow picture run by a GravityDisplayer.
 */
#include "scenes/stage/Cell.h"

#include "engine/draw/Sprite.h"
#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "scenes/stage/BoardParts.h"

namespace {

void AddGravityArrow(Node& cell) {
    auto& arrow = cell.Add<GravityDisplayer>();
    arrow.m_target = &board_parts::AddPicture(cell, "GravityArrow");
    arrow.m_dropDirections = {engine::GetSprite("gravity_arrow_down"), engine::GetSprite("gravity_arrow_up"),
                              engine::GetSprite("gravity_arrow_right"), engine::GetSprite("gravity_arrow_left")};
    // Invisible at both ends, so the jump back along the path does not show.
    arrow.alphaCurve = {{0, 0}, {0.3f, 0.9f}, {1, 0}};
    arrow.positionCurve = {{0, 0}, {1, 0.7f}};
}

}  // namespace

const Template* AddCellTemplate(engine::Scene& scene) {
    // Registered first, because the cell's builder captures this pointer by value.
    const Template* edgeMask = scene.AddTemplate("EdgeMask", [](Node& node) { board_parts::AddCellMask(node); });
    return scene.AddTemplate("Cell", [edgeMask](Node& node) {
        node.Add<Pool::Lasting>();
        auto& cell = node.Add<Board>();
        cell.m_maskPrefab = edgeMask;
        AddGravityArrow(node);
    });
}
