#include "screens/map/StageItemManager.h"

#include "frame/GameManager.h"

void StageItemManager::Init(bool /*bRefresh*/) {
    CompleteStage = GameManager::Instance()->m_GameData.gameInfo.currentStage - 1;
}
