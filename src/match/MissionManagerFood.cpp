// The food budget: no more of a dish ever appears than its goal asks for.

#include <algorithm>

#include "frame/Numbers.h"
#include "match/Board.h"
#include "match/MissionManager.h"
#include "match/pieces/FoodItem.h"

namespace {

/// The six food pieces and their goals are numbered in the same order.
constexpr int kPieceFromKind = static_cast<int>(ItemType::Misson_Food1) - static_cast<int>(MissionKind::StrawberryCake);

ItemType PieceOf(const MissionInfo& goal) {
    return static_cast<ItemType>(static_cast<int>(goal.kind) + kPieceFromKind);
}

}  // namespace

void MissionManager::FoodSetting() {
    List_MsInfo_Food.clear();
    food_Spawn = false;
    food_Interval = food_SpawnCnt = 0;
    if (!m_stage->isFoodMission) return;

    for (const MissionInfo& goal : m_stage->missionInfo) {
        if (goal.type == MissionType::Food) List_MsInfo_Food.push_back(goal);
    }
    for (ItemType type : m_stage->items) {
        if (type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6) CreatFoodItemApply(type);
    }
}

bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
    const Stage& stage = *m_stage;
    if (!stage.isFoodMission || (istop && !bd->IsOnSpawnLine(stage.foodSpawnLine, stage.foodSpawnLineY))) return false;
    const bool isDue = FoodItem::m_Count < stage.food_MaxExist && food_Interval >= stage.food_Interval &&
                       food_SpawnCnt < stage.food_SpawnCnt;
    if (!isDue) return false;

    fool_indexlist.clear();
    for (int slot = 0; slot < std::ssize(List_MsInfo_Food); ++slot) {
        if (List_MsInfo_Food[slot].count > 0) fool_indexlist.push_back(slot);
    }
    if (fool_indexlist.empty()) return false;

    const ItemType type = PieceOf(List_MsInfo_Food[RulesRandom().Pick(fool_indexlist)]);
    bd->GenItem(type, ColorType::None, true, false, false);
    CreatFoodItemApply(type);
    return true;
}

void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    ++food_SpawnCnt;
    // A spent goal gives way to the next of its dish, as it does for what is delivered; else the next never falls,
    // and food would come for ever.
    const auto budget = std::ranges::find_if(
        List_MsInfo_Food, [type](const MissionInfo& goal) { return PieceOf(goal) == type && goal.count > 0; });
    if (budget != List_MsInfo_Food.end()) budget->count = SaturatingAdd(budget->count, -1);
}

void MissionManager::MissionInterval() {
    if (!m_stage->isFoodMission) return;
    if (std::exchange(food_Spawn, false)) food_Interval = food_SpawnCnt = 0;
    if (FoodItem::m_Count < m_stage->food_MaxExist) ++food_Interval;
}
