/*
 * Builds the layers that reach over several cells and brings each cell's stack into its final
 * form. LayBelt and BuryStele only append layers to the cells they cover, without looking for
 * conflicts. FinishLayers then cuts blocks into quarters, pairs warps, and sorts and checks every
 * cell, so it has to run after the last layer is added. Cells are numbered row by row, and layers
 * are added only to cells that have Default_Full.
 */
#include "stages/SketchShapes.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "frame/data/Json.h"
#include "stages/StageSet.h"

namespace stages {
namespace {

using enum PanelType;

constexpr int kNoHits = -1;
constexpr int kCakeDefence = 3;
/// Above the values that sketches give by hand.
constexpr int kFirstWarpValue = 11;

std::vector<PanelData>& LayersAt(Stage& stage, Point at) {
    // The grid test comes first, because a point outside would give a wrong index into `panels`.
    if (!IsOnGrid(at.x, at.y) || !stage.panels[CellAt(at.x, at.y)].Find(Default_Full)) {
        throw std::invalid_argument(fmt::format("there is no cell at {},{}", at.x, at.y));
    }
    return stage.panels[CellAt(at.x, at.y)].listinfo;
}

// Meant for neighbours, which differ in one coordinate only. Rows count downwards, so a smaller y
// is the top.
ConveyerBeltDir SideTowards(Point from, Point to) {
    if (to.x != from.x) return to.x < from.x ? ConveyerBeltDir::Left : ConveyerBeltDir::Right;
    return to.y < from.y ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

std::vector<Point> PathThrough(const std::vector<Point>& corners) {
    std::vector<Point> path;
    for (Point corner : corners) {
        if (path.empty()) path.push_back(corner);
        Point at = path.back();
        if (at.x != corner.x && at.y != corner.y) throw std::invalid_argument("a belt runs along rows and columns");
        while (at != corner) {
            // Moves one cell at a time: the corners 1,1 and 3,1 and 3,2 give 1,1 then 2,1 then 3,1
            // then 3,2. A corner given twice in a row adds nothing.
            at = {at.x + std::clamp(corner.x - at.x, -1, 1), at.y + std::clamp(corner.y - at.y, -1, 1)};
            path.push_back(at);
        }
    }
    // LayBelt relies on this when it reads the first cell and the one after it.
    if (path.size() < 2) throw std::invalid_argument("a belt needs two cells");
    return path;
}

void CutIntoQuarters(Stage& stage, PanelType first) {
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
        // The scan goes in reading order, so the first cell met of a block is its top left one.
        // The other three are renamed before the scan gets to them and are not taken for new
        // blocks.
        if (!stage.panels[cell].Find(first)) continue;
        for (int quarter = 1; quarter < 4; ++quarter) {
            // Quarters 1, 2 and 3 lie to the right, below, and diagonally below. A block that
            // sticks out of the grid throws in LayersAt.
            const Point at{cell % MatchDefine::MaxX + quarter % 2, cell / MatchDefine::MaxX + quarter / 2};
            for (PanelData& layer : LayersAt(stage, at)) {
                if (layer.paneltype == first)
                    layer.paneltype = static_cast<PanelType>(static_cast<int>(first) + quarter);
            }
        }
    }
}

/// Numbers the ends of that type that have no value; gives the values of all of them, sorted.
std::vector<int> NumberWarps(Stage& stage, PanelType end) {
    std::vector<int> values;
    int next = kFirstWarpValue;
    for (Pannels& cell : stage.panels) {
        for (PanelData& layer : cell.listinfo) {
            if (layer.paneltype != end) continue;
            // Entrances and exits are each numbered from 11, so the first unnumbered entrance
            // meets the first unnumbered exit. Values 0, 3, 0 become 11, 3, 12 and are returned as
            // 3, 11, 12.
            if (layer.value == 0) layer.value = next++;
            values.push_back(layer.value);
        }
    }
    std::ranges::sort(values);
    return values;
}

/// A cell has room for one layer at each height.
int HeightOf(const PanelData& layer) {
    const PanelType type = layer.paneltype;
    // Each test counts on those above it having returned, so neither their order nor that of
    // PanelType can change freely.
    if (type >= Creator_Empty) return 0;
    if (type == Stele) return 1;
    if (type >= Jam) return 2;
    if (type >= Fixed_Block) return 3;
    return type >= Creator_Key_TimeBomb ? 4 : 5;
}

int DefenceOf(const PanelData& layer) {
    if (layer.paneltype >= Cake_A && layer.paneltype <= Cake_D) return kCakeDefence;
    if (layer.paneltype >= JewelTree_A && layer.paneltype <= JewelTree_D) return 1;
    constexpr std::array kKeepTheirs{Bottle_Cage, Ice_Cage, Lolly_Cage,  Bread_Block, IceCream_Block, Cracker,
                                     S_Tree,      Ring,     Wafer_floor, Stele_Hide,  Stele};
    // A stele must keep its defence, since that number tells its size.
    return std::ranges::count(kKeepTheirs, layer.paneltype) ? layer.defence : kNoHits;
}

void FinishCell(Stage& stage, int cell) {
    std::vector<PanelData>& layers = stage.panels[cell].listinfo;
    // An empty cell drops whatever else was put in it, so it cannot clash.
    if (stage.panels[cell].Find(Creator_Empty)) layers = {PanelData{Creator_Empty}};
    std::ranges::stable_sort(layers, {}, HeightOf);
    // Sorting puts equal heights side by side, so comparing neighbours finds every clash. This
    // also catches steles that overlap and a belt that crosses itself.
    if (const auto clash = std::ranges::adjacent_find(layers, {}, HeightOf); clash != layers.end()) {
        throw std::invalid_argument(fmt::format("{} and {} cannot share the cell {},{}", EnumName(clash[0].paneltype),
                                                EnumName(clash[1].paneltype), cell % MatchDefine::MaxX,
                                                cell / MatchDefine::MaxX));
    }
    for (PanelData& layer : layers) layer.defence = DefenceOf(layer);
    if (std::ranges::any_of(layers, FillsCell, &PanelData::paneltype)) {
        stage.items[cell] = ItemType::None;
        stage.colors[cell] = ColorType::None;
    }
}

}  // namespace

void LayBelt(Stage& stage, const std::vector<Point>& corners) {
    const std::vector<Point> path = PathThrough(corners);
    const Point first = path.front();
    const Point last = path.back();
    // Two cells are always beside each other, so a closed belt needs at least three.
    const bool isClosed = path.size() > 2 && std::abs(first.x - last.x) + std::abs(first.y - last.y) == 1;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Every cell of a belt carries the index of its first cell: a belt from 1,1 carries 10.
        ConveyerBeltInfo belt{.Type = ConveyerBeltType::Mid, .WaropIndex = CellAt(first.x, first.y)};
        if (i == 0) {
            belt.Type = ConveyerBeltType::Start;
            // An open belt runs straight in and out at its ends: one going right from 1,1 enters
            // on the left. A closed one is joined to its other end.
            belt.Dir_In = isClosed ? SideTowards(first, last) : SideTowards(path[1], first);
        } else {
            belt.Dir_In = SideTowards(path[i], path[i - 1]);
        }
        if (i + 1 == path.size()) {
            belt.Type = ConveyerBeltType::End;
            belt.Dir_Out = isClosed ? SideTowards(last, first) : SideTowards(path[i - 1], last);
        } else {
            belt.Dir_Out = SideTowards(path[i], path[i + 1]);
        }
        LayersAt(stage, path[i]).push_back({ConveyerBelt, kNoHits, 0, json::Write(belt)});
    }
}

void BuryStele(Stage& stage, Point anchor, Point size) {
    // In the order of the defence that stands for each, from 1.
    constexpr std::array<Point, 5> kSizes{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
    const auto found = std::ranges::find(kSizes, size);
    if (found == kSizes.end()) throw std::invalid_argument(fmt::format("no stele is {}x{}", size.x, size.y));
    for (int y = anchor.y; y < anchor.y + size.y; ++y) {
        for (int x = anchor.x; x < anchor.x + size.x; ++x) {
            std::vector<PanelData>& layers = LayersAt(stage, {x, y});
            // A 3x2 stele at 4,1 puts defence 4 and value 13, the index of its anchor, in all six
            // cells.
            layers.push_back({Stele, static_cast<int>(found - kSizes.begin()) + 1, CellAt(anchor.x, anchor.y)});
            if (!stage.panels[CellAt(x, y)].Find(Stele_Hide)) layers.push_back({Stele_Hide, 1});
        }
    }
}

void FinishLayers(Stage& stage) {
    CutIntoQuarters(stage, Cake_A);
    CutIntoQuarters(stage, JewelTree_A);
    // Both lists are sorted, so they are equal only when each value occurs as often among the
    // entrances as among the exits.
    if (NumberWarps(stage, Warp_In) != NumberWarps(stage, Warp_Out))
        throw std::invalid_argument("a warp has only one end");
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) FinishCell(stage, cell);
}

}  // namespace stages
