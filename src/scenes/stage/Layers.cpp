/*
 * Turns a table of layer types into scene templates and registers them with the `PanelManager`. A
 * row joins a type to its flags, hit score and builder. `AddLayerFactory` wraps the row in a
 * template, and when that recipe runs, `BuildLayer` calls the builder and then copies flags and
 * score onto the new layer. Layers with a single picture get their builder from `Pictured` or
 * `Touchable`, holes from `BuildHole`, and composite ones from `board_parts`.
 */
#include "scenes/stage/Layers.h"

#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "match/layers/BottleCagePanel.h"
#include "match/layers/DefaultPanel.h"
#include "match/layers/EdgePanels.h"
#include "match/layers/EmptyPanel.h"
#include "match/layers/FixedPanel.h"
#include "match/layers/IceCreamPanel.h"
#include "match/layers/PanelManager.h"
#include "match/layers/RingPanel.h"
#include "match/layers/S_TreePanel.h"
#include "match/layers/StelePanel.h"
#include "scenes/stage/LayerBuilders.h"
#include "scenes/stage/LayerParts.h"

namespace {

using namespace board_parts;
using engine::GetSprite;

using Builder = std::function<Panel&(Node&)>;

/// A layer that is one picture at a time.
template <class Kind>
Builder Pictured(Sprites sprites) {
    // The builder keeps its own list and hands a copy to `AddLayer`, which moves from its
    // argument, so the same builder can fill any number of nodes.
    return [sprites](Node& node) -> Panel& { return AddLayer<Kind>(node, sprites); };
}

/// The same for one that a booster can be used on while its cell has no piece.
template <class Kind>
Builder Touchable(Sprites sprites) {
    return [sprites](Node& node) -> Panel& {
        AddCellCollider(node);
        return AddLayer<Kind>(node, sprites);
    };
}

// A layer without a picture: `AddLayer` is bypassed, so `m_SpriteRender` and `List_Sprite` are not
// set here, and the node gets a cell mask instead.
template <class Kind>
Panel& BuildHole(Node& node) {
    auto& hole = node.Add<Kind>();
    hole.m_Mask = &AddCellMask(node);
    return hole;
}

Builder Creator(std::string_view offer, std::string_view secondOffer = {}) {
    // The capture copies the views, not their characters, so the text must outlive the builder.
    // String literals do; a temporary string would not. Without a second offer the view is empty,
    // which `BuildCreator` takes as a single sign.
    return [=](Node& node) -> Panel& { return BuildCreator(node, offer, secondOffer); };
}

Builder Cake(char quarter) {
    return [quarter](Node& node) -> Panel& { return BuildCake(node, quarter); };
}

// What a layer lets the piece in its cell do, and how the layer itself reacts to hits. The single
// bits come first, the common mixes after them. `kOpen` is 31, the five piece bits; `kMarking`
// adds the goal bit, 256, to make 287. `kBlock` has no piece bits at all, so a layer that traps a
// piece must add `kHoldsPiece` itself.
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
    kMarking = kOpen | kCountsForGoals,
    kBreakable = kTakesHits | kWearsOut | kCountsForGoals,
    kBlock = kBreakable | kHitFromBeside,
};

// One line of the table. `build` makes the parts only; the other fields are applied by
// `BuildLayer`.
struct LayerRow {
    PanelType type;
    unsigned flags;
    int hitScore;
    Builder build;
};

// Sprites are looked up while this table is being built, so they must be available before
// `AddLayerFactory` is called.
std::vector<LayerRow> LayerRows() {
    using enum PanelType;
    // The mixes tell similar layers apart. `Lolly_Cage` holds a piece that can still match but not
    // fall or swap; `Ice_Cage` blocks matching as well, yet also takes hits from beside. `Ring`,
    // `Bottle_Cage` and `Stele` have `kWearsOut` without `kTakesHits`.
    return {
        {Default_Full, kMarking, 0,
         Pictured<DefaultPanel>({GetSprite("floor_even"), GetSprite("floor_odd"), GetSprite("floor_plain")})},
        {Default_Empty, kSolid, 0, BuildHole<EmptyPanel>},
        {Fixed_Block, kSolid, 0, Pictured<FixedPanel>({GetSprite("panel_fixed")})},

        {Bread_Block, kBlock, 40, Touchable<BreadPanel>(Numbered("panel_bread_", 5))},
        {IceCream_Block, kBlock, 40, Touchable<IceCreamPanel>(Numbered("panel_icecream_", 3))},
        {IceCream_Creator, kSolid, 0, Pictured<IceCreamCreatorPanel>({GetSprite("panel_icecream_creator")})},
        {Cracker, kBlock, 60, Touchable<CrackerPanel>(PerColor("panel_cracker_"))},
        {S_Tree, kBlock, 40, Touchable<S_TreePanel>(Numbered("panel_s_tree_", 3))},
        {Ring, kWearsOut | kCountsForGoals, 100, Touchable<RingPanel>(PerColor("panel_ring_"))},
        {Cake_A, kBlock, 60, Cake('a')},
        {Cake_B, kBlock, 60, Cake('b')},
        {Cake_C, kBlock, 60, Cake('c')},
        {Cake_D, kBlock, 60, Cake('d')},
        {JewelTree_A, kTakesHits | kHitFromBeside, 0, BuildJewelTree},

        {Lolly_Cage, kHoldsPiece | kPieceMatches | kBreakable, 40,
         Pictured<LollyCagePanel>(Numbered("panel_lolly_cage_", 3))},
        {Ice_Cage, kHoldsPiece | kBlock, 40, Pictured<IceCagePanel>(Numbered("panel_ice_cage_", 3))},
        {Bottle_Cage, kHoldsPiece | kWearsOut | kCountsForGoals, 100,
         Pictured<BottleCagePanel>(Numbered("panel_bottle_", 3))},

        {Wafer_floor, kOpen | kBreakable, 60, Touchable<WaferPanel>(Numbered("panel_wafer_", 3))},
        {Stele_Hide, kOpen | kBreakable, 40, Touchable<SteleHidePanel>(Numbered("panel_stele_hide_", 3))},
        {Stele, kMarking | kWearsOut, 500, Pictured<StelePanel>(Numbered("panel_Stele_", 5))},
        {Jam, kMarking, 0, BuildJam},
        {MagicColor, kOpen, 0, BuildMagicColor},

        {ConveyerBelt, kMarking, 0, BuildBelt},
        {Warp_In, kMarking, 0, BuildWarpIn},
        {Warp_Out, kMarking, 0, BuildWarpOut},
        {FoodArrive, kMarking, 0, Pictured<FoodArvPanel>({GetSprite("panel_food_exit")})},
        {JellyBearStart, kMarking, 0, Pictured<Panel>({GetSprite("panel_bear_start")})},

        {Creator_Empty, kSolid, 0, BuildHole<CreatorEmptyPanel>},
        {Creator_Food, kSolid, 0, Creator("food")},
        {Creator_Sprial, kSolid, 0, Creator("spiral")},
        {Creator_TimeBomb, kSolid, 0, Creator("time_bomb")},
        {Creator_Food_Sprial, kSolid, 0, Creator("food", "spiral")},
        {Creator_Food_TimeBomb, kSolid, 0, Creator("food", "time_bomb")},
        {Creator_Sprial_TimeBomb, kSolid, 0, Creator("spiral", "time_bomb")},
        {Creator_Key, kSolid, 0, Creator("key")},
        {Creator_Key_Food, kSolid, 0, Creator("key", "food")},
        {Creator_Key_TimeBomb, kSolid, 0, Creator("key", "time_bomb")},
    };
}

// The builder runs first because the layer does not exist before it, and so the table has the last
// word over values set while building. For `Ring` the flags are 64 + 256, which turns on
// `PanelDestroy` and `TogetherMission` and leaves the other switches off.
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
    for (const LayerRow& row : LayerRows()) {
        const std::string name = "Layer " + std::string(EnumName(row.type));
        // The row is captured by copy because the vector from `LayerRows` is gone once the loop
        // ends, while the recipe may run later.
        const Template* recipe = parent.GetScene().AddTemplate(name, [row](Node& node) { BuildLayer(row, node); });
        // The type is stored beside its template, so a layer can be found by type whatever the
        // order of the rows.
        factory.List_Panel.push_back({row.type, recipe});
    }
}
