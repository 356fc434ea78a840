/*
 * Reports the faults that show only when stages are seen side by side. AuditVariety holds a stage
 * against the usual move limits, the stage numbered one below it and those that come earlier in
 * the set. AuditCoverage first gathers what all the stages use, then names the enum entries that
 * are left over. Neither stops at a fault, and an empty list means that none was found.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "stages/Audit.h"
#include "stages/Tune.h"

namespace stages {
namespace {

constexpr int kFewestOutlines = 100;
/// Two boards that differ in fewer cells are alike.
constexpr int kFewestDifferences = 6;
/// By how many moves a designer may go beyond the limits that tuning gives.
constexpr int kLeeway = 3;

using Outline = std::vector<std::pair<int, int>>;

// Moves the cells that have a Default_Full panel so that their smallest x and y become 0. Cells
// (3,2) and (4,2) give (0,0) and (1,0), as does the same pair elsewhere. The scan goes row by row,
// so equal shapes give equal lists.
Outline OutlineOf(const Stage& stage) {
    Outline cells;
    // Starts beyond the last column and row, so that the first cell found always lowers it.
    Point corner{MatchDefine::MaxX, MatchDefine::MaxY};
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
        if (!stage.panels[cell].Find(PanelType::Default_Full)) continue;
        const auto [x, y] = cells.emplace_back(cell % MatchDefine::MaxX, cell / MatchDefine::MaxX);
        corner = {std::min(corner.x, x), std::min(corner.y, y)};
    }
    for (auto& cell : cells) cell = {cell.first - corner.x, cell.second - corner.y};
    return cells;
}

/// The cells that differ in their piece or in the kinds of their layers. A fixed colour counts; hits do not.
int CountDifferences(const Stage& one, const Stage& other) {
    int count = 0;
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
        // The tests are joined into one bool, so a cell adds at most 1 however much of it differs.
        // Layers are compared in order: the same kinds stacked differently count as a difference.
        count += one.items[cell] != other.items[cell] || one.colors[cell] != other.colors[cell] ||
                 !std::ranges::equal(one.panels[cell].listinfo, other.panels[cell].listinfo, {}, &PanelData::paneltype,
                                     &PanelData::paneltype);
    }
    return count;
}

template <NamedEnum T>
void ReportUnused(const std::set<T>& used, std::string_view what, Faults& faults) {
    std::vector<std::string_view> unused;
    for (const EnumEntry& entry : NamesOf(T{})) {
        if (!used.contains(static_cast<T>(entry.value))) unused.push_back(entry.name);
    }
    if (!unused.empty()) faults.push_back(fmt::format("{} that no stage has: {}", what, fmt::join(unused, " ")));
}

}  // namespace

int CountOutlines(const StageSet& set) {
    std::set<Outline> outlines;
    for (const auto& [number, stage] : set) outlines.insert(OutlineOf(stage));
    return static_cast<int>(outlines.size());
}

Faults AuditVariety(const StageSet& set) {
    // The first goal listed is the main one. Two neighbours without goals both give None and so
    // count as equal.
    const auto mainGoal = [](const Stage& stage) {
        return stage.missionInfo.empty() ? MissionKind::None : stage.missionInfo.front().kind;
    };
    Faults faults;
    for (const auto& [number, stage] : set) {
        if (stage.limit_Move < kFewestMoves - kLeeway || stage.limit_Move > kMostMoves + kLeeway) {
            faults.push_back(fmt::format("stage {}: has {} moves", number, stage.limit_Move));
        }
        // Only the number directly below counts as a neighbour; after a gap in the numbers nothing
        // is compared.
        if (set.contains(number - 1) && mainGoal(set.at(number - 1)) == mainGoal(stage)) {
            faults.push_back(fmt::format("stage {}: has the main goal of the stage before", number));
        }
        // Compares each pair once. The walk needs no test for the end, since it stops at the
        // latest at the stage itself.
        for (auto earlier = set.begin(); earlier->first < number; ++earlier) {
            if (CountDifferences(earlier->second, stage) >= kFewestDifferences) continue;
            faults.push_back(fmt::format("stage {}: is laid out like stage {}", number, earlier->first));
        }
    }
    return faults;
}

Faults AuditCoverage(const StageSet& set) {
    // What a stage cannot hold starts out as used.
    std::set pieces{ItemType::None, ItemType::CondItem_Last, ItemType::BonusCross, ItemType::BonusBomb};
    std::set goals{MissionKind::None};
    std::set directions{DROP_DIR::List};
    // Unlike the three sets above, this one starts empty, so each named panel type has to occur in
    // some stage.
    std::set<PanelType> layers;
    bool hasSeveralSources = false;
    for (const auto& [number, stage] : set) {
        pieces.insert(stage.items.begin(), stage.items.end());
        for (const MissionInfo& goal : stage.missionInfo) {
            goals.insert(goal.kind);
            // A food may come only from spawning and then stands in no cell, so the goal that asks
            // for it counts as its use.
            if (goal.type == MissionType::Food) pieces.insert(FoodOf(goal.kind));
        }
        for (const Pannels& cell : stage.panels) {
            for (const PanelData& layer : cell.listinfo) layers.insert(layer.paneltype);
        }
        for (const std::vector<DROP_DIR>& sides : stage.DropDirs) {
            directions.insert(sides.begin(), sides.end());
            // List is not a source: U with List leaves 1 and does not count, U with L leaves 2 and
            // does.
            hasSeveralSources |= std::ssize(sides) - std::ranges::count(sides, DROP_DIR::List) > 1;
        }
    }

    Faults faults;
    if (std::ssize(set) < kStageCount) faults.push_back(fmt::format("{} of {} stages", set.size(), kStageCount));
    if (const int count = CountOutlines(set); count < kFewestOutlines)
        faults.push_back(fmt::format("only {} outlines", count));
    ReportUnused(layers, "layers", faults);
    ReportUnused(pieces, "pieces", faults);
    ReportUnused(goals, "goals", faults);
    ReportUnused(directions, "drop directions", faults);
    if (!hasSeveralSources) faults.push_back("no cell has several sources");
    return faults;
}

}  // namespace stages
