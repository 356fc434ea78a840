/*
 * Shows one help page at a time. ShowPage is the one place that changes the page, so the index,
 * the visible node and the label, such as 2/4, stay in step.
 */
#include "screens/map/GameinfoWindow.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "frame/sound/SoundManager.h"

void GameinfoWindow::OnInit() {
    const TableDataManager& texts = *TableDataManager::Instance();
    ShowPage(0);
    m_title->SetText(texts.GetLocalizeText(21));
    m_nexTlabel->SetText(texts.GetLocalizeText(23));
    // The explanations are consecutive table texts from 25 on, so the third page gets 27 and page
    // order matters.
    int number = 25;
    for (const Node* page : m_infoPage) page->GetInChildren<Text>()->SetText(texts.GetLocalizeText(number++));
}

void GameinfoWindow::NextPage() {
    if (nowpage + 1 == std::ssize(m_infoPage)) {
        Close();
        return;
    }
    ShowPage(nowpage + 1);
    SoundManager::Instance()->PlayEffect("button_click");
}

void GameinfoWindow::ShowPage(int page) {
    nowpage = page;
    for (int i = 0; i < std::ssize(m_infoPage); ++i) m_infoPage[i]->SetActive(i == page);
    nowpageSetting();
}

void GameinfoWindow::nowpageSetting() const {
    m_nowPageLabel->SetText(fmt::format("{}/{}", nowpage + 1, m_infoPage.size()));
}
