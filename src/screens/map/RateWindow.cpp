/*
 * Asks for a rating and, whichever way the player leaves, stores that the question was answered
 * before the window closes.
 */
#include "screens/map/RateWindow.h"

#include "engine/Application.h"
#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "platform/Settings.h"

namespace {

void RecordAnswer() {
    GameData& game = GameManager::Instance()->m_GameData;
    game.gameOption.RateRecodeChk = true;
    game.SaveData();
}

}  // namespace

void RateWindow::OnInit() {
    const TableDataManager& texts = *TableDataManager::Instance();
    m_title->SetText(texts.GetLocalizeText(5));
    m_info->SetText(texts.GetLocalizeText(6));
    m_btnTxt->SetText(texts.GetLocalizeText(7));
}

void RateWindow::moveToRate() {
    // Saved before the store opens, because the player leaves the application there and may not
    // come back.
    RecordAnswer();
    engine::App().OpenLink("market://details?id=" + engine::App().Settings().Text("app.identifier"));
    Close();
}

void RateWindow::ExitClick() {
    RecordAnswer();
    Close();
}
