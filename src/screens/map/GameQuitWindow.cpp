/*
 * Fills the quit dialog, shows the bottom banner with it and handles the answers. Quitting saves
 * the preferences and ends the application; staying closes the dialog and sets the banners to suit
 * the game state.
 */
#include "screens/map/GameQuitWindow.h"

#include "engine/Application.h"
#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/SecurityPlayerPrefs.h"
#include "services/AdManager.h"

void GameQuitWindow::OnInit() {
    const TableDataManager& texts = *TableDataManager::Instance();
    m_title->SetText(texts.GetLocalizeText(35));
    m_info->SetText(texts.GetLocalizeText(36));
    m_quit->SetText(texts.GetLocalizeText(37));
    m_keepGame->SetText(texts.GetLocalizeText(38));
    AdManager::Instance()->Banner_Bottom_Show();
    isGameQuit = false;
}

void GameQuitWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // Skips the ad calls when the window goes down with the application; GameQuit sets the flag
    // before it calls Quit for this.
    if (isGameQuit) return;
    AdManager::Instance()->LoadNativeAd();
    AdManager::Instance()->Banner_Bottom_Hide();
}

void GameQuitWindow::GameQuit() {
    isGameQuit = true;
    SecurityPlayerPrefs::Save();
    engine::App().Quit();
}

void GameQuitWindow::KeepPlay() {
    Close();
    AdManager::Instance()->Banner_Bottom_Hide();
    if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) AdManager::Instance()->Banner_Top_Show();
}

void GameQuitWindow::OnMoreGameClick() {
    if (const auto link = TableDataManager::Instance()->GetConfigs("moregame_aos")) engine::App().OpenLink(*link);
}
