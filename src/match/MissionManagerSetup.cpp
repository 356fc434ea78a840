// Preparing the goals of a stage.

#include <algorithm>

#include "frame/Numbers.h"
#include "match/GoalKinds.h"
#include "match/MissionManager.h"
#include "match/layers/Panel.h"
#include "match/layers/PanelManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

/// The sum of `measure` over every layer of that type, held at the largest int.
template <class Measure>
int SumOverLayers(const Stage& stage, PanelType type, Measure measure) {
    int sum = 0;
    for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            if (layer.paneltype == type) sum = SaturatingAdd(sum, measure(layer, cell));
        }
    }
    return sum;
}

int CountHits(const Stage& stage, PanelType type) {
    return SumOverLayers(stage, type, [](const PanelData& layer, int) { return std::max(layer.defence, 0); });
}

bool KeepsJamOut(const PanelData& layer) {
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return true;
    const Panel* flags = PanelManager::Instance()->GetPanelInfo(layer.paneltype);
    return flags && !flags->PanelDestroy && !(flags->ItemExist && flags->TogetherMission);
}

int CountCellsOpenToJam(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
        return !cell.listinfo.empty() && std::ranges::none_of(cell.listinfo, KeepsJamOut);
    }));
}

int CountOfOrder(const Stage& stage, const MissionInfo& goal) {
    switch (goal.kind) {
        case MissionKind::Bread: return CountHits(stage, PanelType::Bread_Block);
        case MissionKind::LollyCage: return CountHits(stage, PanelType::Lolly_Cage);
        case MissionKind::IceCage: return CountHits(stage, PanelType::Ice_Cage);
        case MissionKind::Bottle: return CountHits(stage, PanelType::Bottle_Cage);
        case MissionKind::S_Tree: return CountHits(stage, PanelType::S_Tree);
        case MissionKind::Cracker:
            return SumOverLayers(stage, PanelType::Cracker, [](const PanelData&, int) { return 1; });
        default: return goal.count;
    }
}

/// What the goal asks for: all there is on the board, or else the number in the file.
int CountOf(const Stage& stage, const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN: return CountOfOrder(stage, goal);
        case MissionType::OrderS:
            if (goal.kind != MissionKind::TimeBomb) return goal.count;
            return static_cast<int>(std::ranges::count(stage.items, ItemType::TimeBomb));
        case MissionType::Wafer: return CountHits(stage, PanelType::Wafer_floor);
        case MissionType::IceCream: return CountHits(stage, PanelType::IceCream_Block);
        case MissionType::Jam: return CountCellsOpenToJam(stage);
        default: return goal.count;
    }
}

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    m_stage = &stage;
    MoveLimitInit();
    MatchUI->ScoreUIInit();

    CountGoalsOnBoard();
    FoodSetting();
    List_MsInfo_PC = stage.missionInfo;
    if (std::ssize(List_MsInfo_PC) > MaxMissionCount) List_MsInfo_PC.resize(MaxMissionCount);
    List_MsInfo_UI = List_MsInfo_PC;
    MatchUI->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

void MissionManager::CountGoalsOnBoard() {
    std::vector<MissionInfo>& goals = m_stage->missionInfo;
    const int steles = CountSteles(*m_stage);
    if (steles > 0 && std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) == 0) {
        goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
    for (MissionInfo& goal : goals) {
        if (!IsCounted(goal.type)) continue;
        goal.count = CountOf(*m_stage, goal);
        if (goal.type == MissionType::Jam) Jam_RemainCnt = goal.count;
    }
}
