#pragma once

#include <cstdint>
#include <string>

#include "frame/Engine.h"

/// What the clients of the two mobile platforms' game services have in common: reporting, and the platform's own two
/// screens, which can be asked for ahead of a sign-in.
class GameServicesClient : public Component {
public:
    enum class SaveGameType { None = 0, Save = 1, Load = 2 };

    /// The screen is to be opened when the sign-in under way succeeds.
    bool IsLeadBoardOpen = false;
    bool IsAchivementOpen = false;
    /// Whether the outcome of a cloud save is announced.
    bool IsNoitc = true;

    bool isLogin() const;
    void ShowAchievementsUI() const;
    void ShowLeaderboardUI() const;
    /// A failure is only logged.
    void ReportProgress(const std::string& _id, float _value) const;
    void ReportScore(const std::string& _id, std::int64_t _value) const;

protected:
    /// Opens the screen that waited for the sign-in, if that succeeded, and forgets the wish either way.
    void AnswerScreenRequests(bool isSignedIn);
};
