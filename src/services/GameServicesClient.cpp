/*
 * Passes queries, reports and screen requests on to the one games service, and opens a screen that
 * was asked for before the sign-in. Outcomes of reports reach a callback that only logs them, so
 * callers cannot react to a failure.
 */
#include "services/GameServicesClient.h"

#include "frame/Debug.h"
#include "frame/windows/WindowManager.h"
#include "services/OutsideServices.h"

bool GameServicesClient::isLogin() const {
    return outside::Games().IsSignedIn();
}

void GameServicesClient::ShowAchievementsUI() const {
    outside::Games().ShowAchievements();
}

void GameServicesClient::ShowLeaderboardUI() const {
    outside::Games().ShowLeaderboards();
}

void GameServicesClient::ReportProgress(const std::string& _id, float _value) const {
    outside::Games().ReportProgress(_id, _value, [](bool success) {
        Util::Debug::Log(success ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void GameServicesClient::ReportScore(const std::string& _id, std::int64_t _value) const {
    // The id is captured by value, as the answer may come after the caller's string is gone.
    outside::Games().ReportScore(_value, _id, [_id](bool success) {
        Util::Debug::Log((success ? "ReportScore Success : " : "ReportScore Fail : ") + _id);
    });
}

void GameServicesClient::AnswerScreenRequests(bool isSignedIn) {
    // Both wishes are taken before the early return, so neither outlives a failed sign-in.
    const bool wantsAchievements = std::exchange(IsAchivementOpen, false);
    const bool wantsLeaderboards = std::exchange(IsLeadBoardOpen, false);
    if (!isSignedIn || !(wantsAchievements || wantsLeaderboards)) return;
    // Opening the window also refreshes it.
    WindowManager::Instance()->Open(WindowIds::game_center_window);
    // If both screens were asked for, achievements win and the other wish is dropped.
    if (wantsAchievements) {
        ShowAchievementsUI();
    } else {
        ShowLeaderboardUI();
    }
}
