/*
 * Marks the current language and, on a choice, switches the table to it and brings the window
 * itself, the options window and the other localized texts up to date.
 */
#include "screens/map/LanguageWindow.h"

#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "frame/widgets/FontManager.h"
#include "frame/widgets/TextLocalization.h"
#include "frame/windows/WindowManager.h"

void LanguageWindow::OnInit() {
    const TableDataManager& texts = *TableDataManager::Instance();
    m_nowLanguageindex = static_cast<int>(texts.CurrentLanguage());
    for (int i = 0; i < std::ssize(m_languageList); ++i) m_languageList[i]->SetActive(i == m_nowLanguageindex);
    m_titletxt->SetText(texts.GetLocalizeText(184));
    m_titletxt->GetNode().Get<FontManager>()->FontSetting();
}

void LanguageWindow::Choose(std::string_view code) {
    TableDataManager::Instance()->LocalTextSetting(code);
    // Has to follow the switch, since it reads both the language and the title from the table.
    OnInit();
    Change();
}

void LanguageWindow::Change() {
    if (BaseWindow* options = WindowManager::Instance()->GetWindow(WindowIds::option_window)) options->OnInit();
    TextLocalization::ChangeCall();
}
