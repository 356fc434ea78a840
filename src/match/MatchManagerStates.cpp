// The match states, and the end of a stage.

#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/map/StageItemManager.h"

void MatchManager::SetMatchState(MatchState state) {
    m_MatchState = state;
    switch (state) {
        case MatchState::PrepareGame: return;
        case MatchState::Playing: return SetStep(StepType::Matching);
        case MatchState::Shuffling: return Shuffling();
        case MatchState::BonusTime: return BonusTime();
        case MatchState::GameClear: return EnterGameClear();
        case MatchState::GameFail: return EnterGameFail();
    }
}

void MatchManager::EnterGameClear() {
    GameData& saved = m_gameMgr->m_GameData;
    StageItemManager& stages = *StageItemManager::Instance();
    if (!m_gameMgr->isPlayFromEditor && !stages.isLastStage() && stages.isNewStage()) {
        saved.gameInfo.currentStage = m_StageIndex + 1;
        saved.SaveData();
        stages.CompleteStage = m_StageIndex;
    }
    stages.IsGameEndAction(true);
    stages.NowPlayEndStage = m_StageIndex;
    SoundManager::Instance()->StopBGM(true, 0.5f);
    StageFailCount(false);
    Analytics_GameEnd(true);
    WindowManager::Instance()->Open(WindowIds::game_result_window);
}

void MatchManager::EnterGameFail() {
    const bool mayContinue = MissionManager::Instance()->m_FailType != FailType::ShufflingOver;
    WindowManager::Instance()->Open(mayContinue ? WindowIds::game_continue_window : WindowIds::game_over_window);
    ++CountineFail;
    StageFailCount(true);
}

GameContinueType MatchManager::ContinueOffer() const {
    const bool isBomb = MissionManager::Instance()->m_FailType == FailType::TimeBombOver;
    const GameContinueType plain = isBomb ? GameContinueType::Bomb_MovePlus : GameContinueType::MovePlus;
    return static_cast<GameContinueType>(static_cast<int>(plain) + std::min(CountineFail, 2));
}

void MatchManager::StageFailCount(bool isfail) {
    m_gameMgr->m_GameData.SSD_GetData(m_StageIndex).SetFailCount(isfail, true);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    StageSaveData& record = m_gameMgr->m_GameData.SSD_GetData(m_StageIndex);
    record.TotalPlayCntPlus(false);
    if (isClear) {
        record.TotalClearCntPlus(false);
    } else {
        record.TotalFailCntPlus(false);
    }
    record.Save();
}

void MatchManager::EndGame() {
    StopStage();
    m_gameField->SetActive(false);
    m_gameMgr->SetGameState(GAMESTATE::WorldMap);
}
