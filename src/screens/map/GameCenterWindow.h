#pragma once

#include "frame/windows/BaseWindow.h"

/// The way to the game services' leaderboards and achievements, by way of the sign-in when that is still needed.
class GameCenterWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_leaderboard = nullptr;
    Text* m_achievement = nullptr;
    Text* m_logoutText = nullptr;
    Node* m_logout = nullptr;  ///< Kept hidden.

    void PopUpSetting();
    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();

    void OnInit() override { PopUpSetting(); }
    void BackButtonClick() override { Close(); }
};
