/*
 * Reports achievements and scores to the game services. Two tables, indexed by enumerator, give
 * the settings name of each family or leaderboard. A family also names its counter in the saved
 * game, which is the index of the next step both in the table of thresholds and in the list of
 * identifiers.
 */
#include "engine/Application.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "platform/Settings.h"
#include "services/GPGS_Manager.h"

namespace {

struct Family {
    const char* idsSetting;
    // A pointer to member, so that the same code can read and advance whichever counter belongs to
    // the family.
    int GameAchivenment::*nextStep;
};

/// By `GameManager::Achivenment`.
constexpr Family kFamilies[] = {
    {"gameServices.achievements.stageClear", &GameAchivenment::ClearStageIndex},
    {"gameServices.achievements.starCollector", &GameAchivenment::StarIndex},
    {"gameServices.achievements.combo", &GameAchivenment::ComboIndex},
    {"gameServices.achievements.score", &GameAchivenment::ClearPointIndex},
};

/// By `GameManager::LeaderBoard`.
constexpr const char* kLeaderBoardSettings[] = {
    "gameServices.leaderboards.bestScore",
    "gameServices.leaderboards.bestStage",
    "gameServices.leaderboards.starCollector",
};

const Family& FamilyOf(GameManager::Achivenment type) {
    // The enumerator's value is the index, so the rows must keep the enumeration's order.
    return kFamilies[static_cast<int>(type)];
}

}  // namespace

const std::vector<std::string>& GameManager::AchievementIds(Achivenment type) {
    return engine::App().Settings().List(FamilyOf(type).idsSetting);
}

const std::string& GameManager::LeaderBoardId(LeaderBoard type) {
    return engine::App().Settings().Text(kLeaderBoardSettings[static_cast<int>(type)]);
}

void GameManager::GPGS_AchivenmentCompare(Achivenment type, int value) {
    if (!GPGS_Manager::Instance()->isLogin()) return;
    const std::vector<GPGSAchivement>* rows = TableDataManager::Instance()->GetAchivements(static_cast<int>(type));
    if (!rows) return;
    std::size_t step = m_GameData.gameAchivenment.*FamilyOf(type).nextStep;
    // The local step advances together with the saved counter, which the call increments. With the
    // counter at 2 and the thresholds of rows 2 and 3 reached but not row 4, two steps are
    // unlocked and the counter ends at 4. The first threshold not reached stops the loop, so rows
    // must ascend by value.
    for (; step < rows->size() && value >= (*rows)[step].value; ++step) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(Achivenment type) {
    const std::vector<std::string>& ids = AchievementIds(type);
    // Takes the current step and moves the counter on, even past the last identifier, where
    // nothing is reported but the count is still saved.
    const std::size_t step = (m_GameData.gameAchivenment.*FamilyOf(type).nextStep)++;
    if (step < ids.size()) GPGS_Manager::Instance()->ReportProgress(ids[step], 100);
    m_GameData.SaveData();
}

void GameManager::GPGS_LeaderBoardUpdate(LeaderBoard type, int value) {
    const GPGS_Manager& services = *GPGS_Manager::Instance();
    if (services.isLogin()) services.ReportScore(LeaderBoardId(type), value);
}
