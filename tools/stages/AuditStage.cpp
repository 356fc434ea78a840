/*
 * Checks one stage in two ways. The goals and keys are judged from the stage's data alone, by what
 * is placed and what can spawn. Whether each cell refills is found by playing: a stripped copy of
 * the stage is started in the game, emptied and left to settle. AuditStage runs all the checks
 * even after one has failed, so a single call reports everything.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/layers/PanelManager.h"
#include "playtest/Driver.h"
#include "stages/Audit.h"

namespace stages {
namespace {

// The fault text in AuditStage spells this number out, so change both together.
constexpr int kMostGoals = 4;

bool Has(const Stage& stage, PanelType type) {
    return std::ranges::any_of(stage.panels, [&](const Pannels& cell) { return cell.Find(type); });
}

// Tells whether more of a piece can come during play. The cap `most` must be above 0, and there
// must be either a marked column or a placed layer whose name starts with "Creator" and contains
// `creatorOf`. Without `creatorOf` only the columns count. The match is on the enum's names as
// they are spelt there, so renaming a layer can change the result.
bool IsSpawned(const Stage& stage, const std::vector<bool>& columns, int most, std::string_view creatorOf = {}) {
    const auto makesIt = [&](const EnumEntry& layer) {
        return !creatorOf.empty() && layer.name.starts_with("Creator") &&
               layer.name.find(creatorOf) != layer.name.npos && Has(stage, static_cast<PanelType>(layer.value));
    };
    return most > 0 && (std::ranges::count(columns, true) > 0 || std::ranges::any_of(NamesOf(PanelType{}), makesIt));
}

// The bottle with the highest defence sets the need, not the sum: bottles of 1, 3 and 2 ask for 3
// keys. Without bottles the need is 0 and the check holds.
bool HasKeysEnough(const Stage& stage) {
    int locks = 0;
    for (const Pannels& cell : stage.panels) {
        if (const PanelData* bottle = cell.Find(PanelType::Bottle_Cage)) locks = std::max(locks, bottle->defence);
    }
    return std::ranges::count(stage.items, ItemType::Key) >= locks ||
           IsSpawned(stage, stage.KeySpawnLine, stage.Key_MaxExist, "Key");
}

/// A layer that is there for good takes the hits meant for those under it.
bool IsShielded(const Stage& stage, PanelType type) {
    // Shield and target must share a cell, and one such cell anywhere is enough.
    return std::ranges::any_of(stage.panels, [&](const Pannels& cell) {
        using enum PanelType;
        constexpr std::array kShields{MagicColor,  Fixed_Block, IceCream_Creator, JewelTree_A,
                                      JewelTree_B, JewelTree_C, JewelTree_D};
        return cell.Find(type) && std::ranges::any_of(kShields, [&](PanelType shield) { return cell.Find(shield); });
    });
}

bool CanBeMet(const Stage& stage, const MissionInfo& goal) {
    const auto placed = [&](ItemType piece) { return std::ranges::count(stage.items, piece) >= goal.count; };
    // Must come first: a count of 0 would pass `placed` with no piece on the board.
    if (goal.count <= 0) return false;
    // Colour goals count from 1 and appearColor from 0, so kind 3 reads flag 2.
    if (goal.kind <= MissionKind::Orange) return stage.appearColor[static_cast<int>(goal.kind) - 1];
    if (goal.type == MissionType::Food) {
        // Food needs both a place to arrive and a supply, whether placed in full or spawned.
        return Has(stage, PanelType::FoodArrive) &&
               (placed(FoodOf(goal.kind)) || IsSpawned(stage, stage.foodSpawnLine, stage.food_MaxExist, "Food"));
    }
    switch (goal.kind) {
        case MissionKind::Donut:
            return placed(ItemType::Donut) || IsSpawned(stage, stage.DonutSpawnLine, stage.Donut_MaxExist);
        case MissionKind::Spiral:
            return placed(ItemType::Spiral) || IsSpawned(stage, stage.SpiralSpawnLine, stage.Spiral_MaxExist, "Sprial");
        // Bears that are placed can get away, so more must be able to come.
        case MissionKind::Bear: return Has(stage, PanelType::JellyBearStart) && stage.Bear_MaxExist > 0;
        case MissionKind::Jam: return Has(stage, PanelType::Jam);
        case MissionKind::Wafer: return !IsShielded(stage, PanelType::Wafer_floor);
        case MissionKind::Stele: return !IsShielded(stage, PanelType::Stele);
        default: return true;
    }
}

/// The stage as it is when everything that can be broken is gone, with nothing left to do.
Stage Cleared(Stage stage) {
    for (Pannels& cell : stage.panels) {
        std::erase_if(cell.listinfo, [](const PanelData& layer) {
            // A layer without panel info is kept, like one that cannot be destroyed.
            const Panel* flags = PanelManager::Instance()->GetPanelInfo(layer.paneltype);
            return flags && flags->PanelDestroy;
        });
    }
    stage.items.assign(MatchDefine::kCellCount, ItemType::Normal);
    stage.colors.assign(MatchDefine::kCellCount, ColorType::Rnd);
    stage.appearColor.assign(MatchDefine::MaxColor, true);
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Donut, 999}};
    return stage;
}

/// The game itself is asked: every piece is taken away, and the board left to settle.
std::vector<std::string> FindDryCells(const Stage& stage) {
    playtest::Driver game;
    game.FinishStartUp();
    // Cleared reads the layer flags from the game's PanelManager, so it is called only after
    // start-up.
    game.StartStage(Cleared(stage));
    MatchManager& match = *MatchManager::Instance();
    for (Board* cell : match.m_ListBoard) cell->ItemDestroy();
    // Going back to the matching step has the game handle the emptied board; what is still empty
    // once it settles is dry.
    match.SetStep(StepType::Matching);
    game.Settle();

    std::vector<std::string> dry;
    for (const Board* cell : match.m_ListBoard) {
        if (cell->IsNowItemEmpty()) dry.push_back(fmt::format("{},{}", cell->X(), cell->Y()));
    }
    return dry;
}

}  // namespace

Faults AuditStage(const Stage& stage) {
    Faults faults;
    if (stage.missionInfo.empty() || std::ssize(stage.missionInfo) > kMostGoals) faults.push_back("needs 1 to 4 goals");
    for (const MissionInfo& goal : stage.missionInfo) {
        if (!CanBeMet(stage, goal)) faults.push_back(fmt::format("the goal {} cannot be met", EnumName(goal.kind)));
    }
    if (!HasKeysEnough(stage)) faults.push_back("has too few keys for its bottles");
    if (const std::vector<std::string> dry = FindDryCells(stage); !dry.empty()) {
        faults.push_back(fmt::format("no piece falls into {}", fmt::join(dry, " ")));
    }
    return faults;
}

}  // namespace stages
