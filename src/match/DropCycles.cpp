#include "match/DropCycles.h"

#include <algorithm>
#include <array>

#include "match/Stage.h"

namespace {

constexpr int kCells = MatchDefine::kCellCount;

/// For each cell, the cells that it takes pieces from.
using Sources = std::array<std::vector<int>, kCells>;

std::optional<int> Neighbour(int cell, DROP_DIR side) {
    const int x = cell % MatchDefine::MaxX + (side == DROP_DIR::R) - (side == DROP_DIR::L);
    const int y = cell / MatchDefine::MaxX + (side == DROP_DIR::D) - (side == DROP_DIR::U);
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return std::nullopt;
    return x + MatchDefine::MaxX * y;
}

std::vector<DROP_DIR> Directions(const Stage& stage, int cell) {
    if (stage.DropDirs.empty()) return {DROP_DIR::U};
    std::vector<DROP_DIR> directions = stage.DropDirs[cell];
    std::erase(directions, DROP_DIR::List);
    return directions;
}

/// The cells beside each cell on its drop sides, whatever they hold.
Sources NeighbourSources(const Stage& stage) {
    Sources sources;
    for (int cell = 0; cell < kCells; ++cell) {
        for (DROP_DIR side : Directions(stage, cell)) {
            if (const std::optional<int> source = Neighbour(cell, side)) sources[cell].push_back(*source);
        }
    }
    return sources;
}

/// A layer that is there for good and lets nothing through; unlike a hole, which pieces fall across.
bool EndsFlow(const PanelData& layer) {
    using enum PanelType;
    const PanelType type = layer.paneltype;
    return type == Fixed_Block || type == IceCream_Creator || type == Creator_Empty ||
           (type >= Creator_Key_TimeBomb && type <= Creator_Food) || (type >= JewelTree_A && type <= JewelTree_D);
}

/// The flow as the board traces it. An exit continues its entrance, and also a cell that points straight at it.
/// Any other cell asks its source for pieces, even when that is an entrance.
Sources WarpedSources(const Stage& stage) {
    const auto layer = [&](int cell, PanelType type) { return stage.panels[cell].Find(type); };
    Sources sources = NeighbourSources(stage);
    for (int cell = 0; cell < kCells; ++cell) {
        const PanelData* exit = layer(cell, PanelType::Warp_Out);
        std::erase_if(sources[cell], [&](int source) {
            const bool inLine = Directions(stage, cell).front() == Directions(stage, source).front();
            return exit && (!inLine || layer(source, PanelType::Default_Empty) || layer(source, PanelType::Warp_In));
        });
        for (int source = 0; exit && source < kCells; ++source) {
            const PanelData* entrance = layer(source, PanelType::Warp_In);
            if (entrance && entrance->value == exit->value) sources[cell].push_back(source);
        }
        if (std::ranges::any_of(stage.panels[cell].listinfo, EndsFlow)) sources[cell].clear();
    }
    return sources;
}

enum class Visit { NotYet, UnderWay, Done };

std::optional<int> FindCycleFrom(int cell, const Sources& sources, std::array<Visit, kCells>& visits) {
    if (visits[cell] == Visit::UnderWay) return cell;
    if (visits[cell] == Visit::Done) return std::nullopt;
    visits[cell] = Visit::UnderWay;
    for (int source : sources[cell]) {
        if (const std::optional<int> found = FindCycleFrom(source, sources, visits)) return found;
    }
    visits[cell] = Visit::Done;
    return std::nullopt;
}

}  // namespace

std::optional<int> FindDropCycle(const Stage& stage) {
    for (const Sources& sources : {NeighbourSources(stage), WarpedSources(stage)}) {
        std::array<Visit, kCells> visits{};
        for (int cell = 0; cell < kCells; ++cell) {
            if (const std::optional<int> found = FindCycleFrom(cell, sources, visits)) return found;
        }
    }
    return std::nullopt;
}
