#include "scenes/stage/Layers.h"

#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "match/layers/DefaultPanel.h"
#include "match/layers/EmptyPanel.h"
#include "match/layers/FixedPanel.h"
#include "match/layers/PanelManager.h"
#include "scenes/stage/LayerParts.h"

namespace {

using namespace board_parts;
using engine::GetSprite;

Panel& BuildFloor(Node& node) {
    return AddLayer<DefaultPanel>(node, {GetSprite("floor_even"), GetSprite("floor_odd"), GetSprite("floor_plain")});
}

Panel& BuildHole(Node& node) {
    auto& hole = node.Add<EmptyPanel>();
    hole.m_Mask = &AddCellMask(node);
    return hole;
}

Panel& BuildFixedBlock(Node& node) {
    return AddLayer<FixedPanel>(node, {GetSprite("panel_fixed")});
}

enum LayerFlags : unsigned {
    kHoldsPiece = 1 << 0,
    kPieceFalls = 1 << 1,
    kPieceMatches = 1 << 2,
    kPieceSwaps = 1 << 3,
    kPieceBursts = 1 << 4,
    kTakesHits = 1 << 5,
    kWearsOut = 1 << 6,
    kHitFromBeside = 1 << 7,
    kCountsForGoals = 1 << 8,
    kSolid = 0,
    kOpen = kHoldsPiece | kPieceFalls | kPieceMatches | kPieceSwaps | kPieceBursts,
};

struct LayerRow {
    PanelType type;
    unsigned flags;
    int hitScore;
    Panel& (*build)(Node& node);
};

constexpr LayerRow kLayers[] = {
    {PanelType::Default_Full, kOpen | kCountsForGoals, 0, BuildFloor},
    {PanelType::Default_Empty, kSolid, 0, BuildHole},
    {PanelType::Fixed_Block, kSolid, 0, BuildFixedBlock},
};

void BuildLayer(const LayerRow& row, Node& node) {
    Panel& layer = row.build(node);
    layer.ItemExist = row.flags & kHoldsPiece;
    layer.ItemDrop = row.flags & kPieceFalls;
    layer.ItemMatch = row.flags & kPieceMatches;
    layer.ItemSwitch = row.flags & kPieceSwaps;
    layer.ItemBrust = row.flags & kPieceBursts;
    layer.PanelBrust = row.flags & kTakesHits;
    layer.PanelDestroy = row.flags & kWearsOut;
    layer.ArountBrust = row.flags & kHitFromBeside;
    layer.TogetherMission = row.flags & kCountsForGoals;
    layer.DestoryScore = row.hitScore;
}

}  // namespace

void AddLayerFactory(Node& parent) {
    auto& factory = parent.AddChild("PanelManager").Add<PanelManager>();
    for (const LayerRow& row : kLayers) {
        const std::string name = "Layer " + std::string(EnumName(row.type));
        const Template* recipe = parent.GetScene().AddTemplate(name, [&row](Node& node) { BuildLayer(row, node); });
        factory.List_Panel.push_back({row.type, recipe});
    }
}
