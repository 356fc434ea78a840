/*
 * Fills the window's labels and opens the leaderboard or the achievements at once if the player is
 * signed in. Otherwise it notes which one was asked for and starts the sign-in.
 */
#include "screens/map/GameCenterWindow.h"

#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "services/GPGS_Manager.h"

void GameCenterWindow::PopUpSetting() {
    const TableDataManager& texts = *TableDataManager::Instance();
    m_leaderboard->SetText(texts.GetLocalizeText(0));
    m_achievement->SetText(texts.GetLocalizeText(1));
    m_logoutText->SetText(texts.GetLocalizeText(34));
    m_title->SetText("Google Play");
    m_logout->SetActive(false);
}

void GameCenterWindow::GoToLeaderBoard() {
    GPGS_Manager& services = *GPGS_Manager::Instance();
    if (services.isLogin()) {
        services.ShowLeaderboardUI();
    } else {
        // Set before the sign-in begins, so the request is on record whenever that ends; nothing
        // here waits for it.
        services.IsLeadBoardOpen = true;
        services.LoginGPGS();
    }
}

void GameCenterWindow::GotoAhievement() {
    GPGS_Manager& services = *GPGS_Manager::Instance();
    if (services.isLogin()) {
        services.ShowAchievementsUI();
    } else {
        services.IsAchivementOpen = true;
        services.LoginGPGS();
    }
}

void GameCenterWindow::logout() {
    GPGS_Manager::Instance()->LogoutGPGS();
    PopUpSetting();
}
