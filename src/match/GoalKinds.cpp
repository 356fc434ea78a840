#include "match/GoalKinds.h"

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

bool IsGoalCounted(const Stage& stage, MissionType type) {
    switch (type) {
        case MissionType::OrderN: return stage.isOrderNMission;
        case MissionType::OrderS: return stage.isOrderSMission;
        case MissionType::Wafer: return stage.isWaferMission;
        case MissionType::Food: return stage.isFoodMission;
        case MissionType::Bear: return stage.isBearMission;
        case MissionType::IceCream: return stage.isIceCreamMission;
        case MissionType::Jam: return stage.isJamMission;
        default: return true;
    }
}

int CountSteles(const Stage& stage) {
    int steles = 0;
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
        const PanelData* stele = stage.panels[cell].Find(PanelType::Stele);
        steles += stele && stele->value == cell;
    }
    return steles;
}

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
        case MissionKind::Stele: return PanelType::Stele;
        default: return std::nullopt;
    }
}
