// The match states, and the end of a stage.

#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/time/RealTime.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/map/StageItemManager.h"
#include "screens/stage/GameContinueWindow.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "services/FirebaseManager.h"

// The state is stored before its work starts, so code called from here already sees the new one.
// Such work may change the state again: a successful shuffle ends by setting Playing.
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
    // Progress moves on for a new stage that is not the last and not played from the editor:
    // clearing new stage 12 saves 13. This precedes Analytics_GameEnd, which compares the stage
    // with currentStage before logging the day.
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
    PlayTimeCheck();
    WindowManager::Instance()->Open(WindowIds::game_result_window);
}

void MatchManager::EnterGameFail() {
    WindowManager& windows = *WindowManager::Instance();
    // A board that could not be shuffled into a playable one gets no offer to continue, since more
    // moves would not help.
    if (MissionManager::Instance()->m_FailType == FailType::ShufflingOver) {
        windows.Open(WindowIds::game_over_window);
    } else {
        auto* offer = windows.Open<GameContinueWindow>(WindowIds::game_continue_window);
        if (offer) offer->SetUI(ContinueOffer(), CountineFail + 1);
    }
    // Raised after the window is set up, so ContinueOffer sees the number of earlier failures
    // while the window is given the number of this one.
    ++CountineFail;
    StageFailCount(true);
}

GameContinueType MatchManager::ContinueOffer() const {
    const bool isBomb = MissionManager::Instance()->m_FailType == FailType::TimeBombOver;
    const GameContinueType plain = isBomb ? GameContinueType::Bomb_MovePlus : GameContinueType::MovePlus;
    // Relies on three consecutive enum values for each kind of offer. Failures 1, 2 and 3 add 0, 1
    // and 2, and later ones stay at the third.
    return static_cast<GameContinueType>(static_cast<int>(plain) + std::min(CountineFail, 2));
}

void MatchManager::StageFailCount(bool isfail) {
    m_gameMgr->m_GameData.SSD_GetData(m_StageIndex).SetFailCount(isfail, true);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    FirebaseManager& analytics = *FirebaseManager::Instance();
    const int stage = m_StageIndex;
    StageSaveData& record = m_gameMgr->m_GameData.SSD_GetData(stage);
    const int plays = record.TotalPlayCntPlus(false);
    analytics.LogEvent_Play(stage, plays);

    if (isClear) {
        analytics.LogEvent_Clear(stage, record.TotalClearCntPlus(false), plays);
        analytics.LogEvent_Continue(stage, CountineFail);
        analytics.LogEvent_Score(stage, GameScore);
        // Each comparison adds 0 or 1: a score that reaches scoreStar2 but not scoreStar3 gives 2
        // stars. A clear is worth at least 1.
        analytics.LogEvent_Star(stage, 1 + (GameScore >= m_CSD.scoreStar2) + (GameScore >= m_CSD.scoreStar3));
        if (stage < m_gameMgr->m_GameData.gameInfo.currentStage) {
            // A day count of 0 or less is not logged.
            if (const int day = TimeManager::Instance()->GetDayCounter(); day > 0) analytics.LogDayCounter(day, stage);
        }
    } else {
        analytics.LogEvent_Fail(stage, record.TotalFailCntPlus(false), plays);
        // The last failure was not continued, and a play that is given up may have had none.
        analytics.LogEvent_Continue(stage, std::max(CountineFail - 1, 0));
    }

    // Uses of the three paid items are logged for clears and failures alike, and a count of 0
    // sends no event.
    const auto [hammers, bombs, lightnings] = m_uiThree->m_cashUseCnt;
    if (hammers > 0) analytics.LogEvent_CashItem_H(stage, hammers);
    if (bombs > 0) analytics.LogEvent_CashItem_B(stage, bombs);
    if (lightnings > 0) analytics.LogEvent_CashItem_L(stage, lightnings);
    record.Save();
}

void MatchManager::PlayTimeCheck() {
    if (!IsPlaytimeChk) return;
    // The time runs from the GameStartTime set in StartGame, pauses included, and is cut to a
    // whole number.
    FirebaseManager::Instance()->LogEvent_PlayTime(m_StageIndex, static_cast<int>(RealTime::time() - GameStartTime));
}

// RefuseStage also comes here, possibly before a stage has ever started, so each step must cope
// with nothing being in play.
void MatchManager::EndGame() {
    StopStage();
    m_gameField->SetActive(false);
    m_gameMgr->SetGameState(GAMESTATE::WorldMap);
}
