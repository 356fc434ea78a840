// Preparing the goals of a stage.

#include <algorithm>

#include "match/GoalKinds.h"
#include "match/MissionManager.h"
#include "screens/stage/UI_ThreeMatch.h"

void MissionManager::MissionSetting(Stage& stage) {
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    // Set before the helpers below, which read the stage through it. The stage is not copied, so
    // moves taken later are counted down in the caller's object.
    m_stage = &stage;
    MoveLimitInit();
    MatchUI->ScoreUIInit();

    CountGoalsOnBoard();
    FoodSetting();
    // Copied after the board has been counted, so that both lists start from the counts in the
    // stage at that point.
    List_MsInfo_PC = stage.missionInfo;
    if (std::ssize(List_MsInfo_PC) > MaxMissionCount) List_MsInfo_PC.resize(MaxMissionCount);
    List_MsInfo_UI = List_MsInfo_PC;
    MatchUI->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

void MissionManager::CountGoalsOnBoard() {
    CountGoalsAtStart(*m_stage);
    for (const MissionInfo& goal : m_stage->missionInfo) {
        if (goal.type == MissionType::Jam && IsCounted(goal.type)) Jam_RemainCnt = goal.count;
    }
}
