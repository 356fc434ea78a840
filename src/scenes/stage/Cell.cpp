#include "scenes/stage/Cell.h"

#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "scenes/stage/BoardParts.h"

const Template* AddCellTemplate(engine::Scene& scene) {
    const Template* edgeMask = scene.AddTemplate("EdgeMask", [](Node& node) { board_parts::AddCellMask(node); });
    return scene.AddTemplate("Cell", [edgeMask](Node& node) {
        node.Add<Pool::Lasting>();
        auto& cell = node.Add<Board>();
        cell.m_maskPrefab = edgeMask;
    });
}
