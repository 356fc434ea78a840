/*
 * Relates a stage's goals to what lies on its board. A goal's kind leads to its type, the type to
 * the flag that lets it count, and for some goals to the panel layer that is counted.
 * CountGoalsAtStart brings these together: it adds a missing stele goal and then overwrites the
 * counts that the board decides, leaving the others as they were.
 */
#include "match/GoalKinds.h"

#include <algorithm>

#include "frame/Numbers.h"

// The comparisons rely on the order of MissionKind and must run from low to high, since each bound
// takes whatever the earlier tests let through. A new enumerator joins the type of the range it is
// placed in.
std::optional<MissionType> MissionTypeOf(MissionKind kind) {
    using enum MissionKind;
    const int value = static_cast<int>(kind);
    if (kind == None) return std::nullopt;
    if (value <= static_cast<int>(S_Tree)) return MissionType::OrderN;
    if (value <= static_cast<int>(TimeBomb)) return MissionType::OrderS;
    if (kind == Wafer) return MissionType::Wafer;
    if (value <= static_cast<int>(Hamburger)) return MissionType::Food;
    switch (kind) {
        case Bear: return MissionType::Bear;
        case IceCream: return MissionType::IceCream;
        case Jam: return MissionType::Jam;
        default: return MissionType::Stele;
    }
}

namespace {

/// The flag that lets goals of a type count, with its key in the stage file. Steles have none.
struct GoalFlag {
    MissionType type;
    bool Stage::*flag;
    std::string_view key;
};

constexpr GoalFlag kGoalFlags[] = {
    {MissionType::OrderN, &Stage::isOrderNMission, "isOrderNMission"},
    {MissionType::OrderS, &Stage::isOrderSMission, "isOrderSMission"},
    {MissionType::Wafer, &Stage::isWaferMission, "isWaferMission"},
    {MissionType::Food, &Stage::isFoodMission, "isFoodMission"},
    {MissionType::Bear, &Stage::isBearMission, "isBearMission"},
    {MissionType::IceCream, &Stage::isIceCreamMission, "isIceCreamMission"},
    {MissionType::Jam, &Stage::isJamMission, "isJamMission"},
};

const GoalFlag* FlagOf(MissionType type) {
    const auto found = std::ranges::find(kGoalFlags, type, &GoalFlag::type);
    // The pointer leads into the constant table, so it stays valid; null stands for a type without
    // a flag.
    return found == std::end(kGoalFlags) ? nullptr : found;
}

}  // namespace

bool IsGoalCounted(const Stage& stage, MissionType type) {
    const GoalFlag* flag = FlagOf(type);
    // A type without a flag always counts. The arrow binds first: it fetches the member pointer
    // from the row, which is then applied to the stage.
    return !flag || stage.*flag->flag;
}

std::string_view GoalFlagKey(MissionType type) {
    const GoalFlag* flag = FlagOf(type);
    return flag ? flag->key : "";
}

int CountSteles(const Stage& stage) {
    int steles = 0;
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
        const PanelData* stele = stage.panels[cell].Find(PanelType::Stele);
        // A layer counts only where its value is the index of its own cell, so layers on cells 12
        // and 13 that both hold 12 make one stele.
        steles += stele && stele->value == cell;
    }
    return steles;
}

// Wafer and IceCream are here although they are not OrderN kinds, so BoardLayerOf checks the type
// before it asks.
std::optional<PanelType> LayerCountedBy(MissionKind kind) {
    switch (kind) {
        case MissionKind::Bread: return PanelType::Bread_Block;
        case MissionKind::LollyCage: return PanelType::Lolly_Cage;
        case MissionKind::IceCage: return PanelType::Ice_Cage;
        case MissionKind::Bottle: return PanelType::Bottle_Cage;
        case MissionKind::S_Tree: return PanelType::S_Tree;
        case MissionKind::Cracker: return PanelType::Cracker;
        case MissionKind::Wafer: return PanelType::Wafer_floor;
        case MissionKind::IceCream: return PanelType::IceCream_Block;
        default: return std::nullopt;
    }
}

bool LetsJamIn(PanelType type) {
    using enum PanelType;
    // Jam spreads over what can be worn away, and over the floor and what lies at its edges. A jewel tree's quarters
    // stand for the whole tree, which never wears away.
    switch (type) {
        case Default_Empty:
        case Jam:
        case Fixed_Block:
        case IceCream_Creator:
        case Creator_Empty:
        case MagicColor:
        case JewelTree_A:
        case JewelTree_B:
        case JewelTree_C:
        case JewelTree_D: return false;
        // Both ends of the creator range are refused too, and so is any enumerator placed between
        // them.
        default: return type < Creator_Key_TimeBomb || type > Creator_Food;
    }
}

int CountCellsOpenToJam(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
        // One refusing layer closes the whole cell, so a cell that already has jam is not counted.
        // The test for empty is needed because all_of holds for an empty list.
        return !cell.listinfo.empty() &&
               std::ranges::all_of(cell.listinfo, [](const PanelData& layer) { return LetsJamIn(layer.paneltype); });
    }));
}

namespace {

/// The sum of `measure` over every layer of that type, held at the largest int.
template <class Measure>
int SumOverLayers(const Stage& stage, PanelType type, Measure measure) {
    int sum = 0;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& layer : cell.listinfo) {
            if (layer.paneltype == type) sum = SaturatingAdd(sum, measure(layer));
        }
    }
    return sum;
}

/// What a goal that is counted from the board asks for.
int CountOnBoard(const Stage& stage, const MissionInfo& goal) {
    // Hits count, and a layer whose defence is a colour counts once.
    const auto hits = [](const PanelData& layer) { return std::max(layer.defence, 0); };
    const auto once = [](const PanelData&) { return 1; };
    // The kind is not looked at here; IsCountedFromBoard lets an OrderS goal through only if it is
    // TimeBomb.
    if (goal.type == MissionType::OrderS) return static_cast<int>(std::ranges::count(stage.items, ItemType::TimeBomb));
    if (goal.type == MissionType::Jam) return CountCellsOpenToJam(stage);
    // There is a layer to dereference only for goals that IsCountedFromBoard accepts, and only
    // once OrderS and Jam are dealt with above.
    const PanelType layer = *BoardLayerOf(goal);
    // Negative defences count as 0 and take nothing off the sum: 2, -1 and 3 give 5 hits, while
    // three crackers give 3 whatever their defences.
    return layer == PanelType::Cracker ? SumOverLayers(stage, layer, once) : SumOverLayers(stage, layer, hits);
}

}  // namespace

// For Wafer and IceCream the type alone decides, whatever the kind. An OrderN goal of kind None
// gets no layer, since its empty type equals nothing.
std::optional<PanelType> BoardLayerOf(const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN:
            // Only a kind of its own: the others keep the file's count.
            return MissionTypeOf(goal.kind) == MissionType::OrderN ? LayerCountedBy(goal.kind) : std::nullopt;
        case MissionType::Wafer: return PanelType::Wafer_floor;
        case MissionType::IceCream: return PanelType::IceCream_Block;
        default: return std::nullopt;
    }
}

// With its flag off, a goal keeps the count it came with.
bool IsCountedFromBoard(const Stage& stage, const MissionInfo& goal) {
    if (!IsGoalCounted(stage, goal.type)) return false;
    return BoardLayerOf(goal) || (goal.type == MissionType::OrderS && goal.kind == MissionKind::TimeBomb) ||
           goal.type == MissionType::Jam;
}

void CountGoalsAtStart(Stage& stage) {
    std::vector<MissionInfo>& goals = stage.missionInfo;
    const int steles = CountSteles(stage);
    // A stele goal that is already listed keeps its own count. This also means that a second call
    // adds no second one.
    if (steles > 0 && std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) == 0) {
        goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
    // This follows the insertion, which may move the elements and would leave earlier references
    // dangling.
    for (MissionInfo& goal : goals) {
        if (IsCountedFromBoard(stage, goal)) goal.count = CountOnBoard(stage, goal);
    }
}
