#include "frame/windows/NoticeWindow.h"

#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"

void NoticeWindow::OnInit() {
    constexpr int kTitleText = 190;
    m_titleTtxt->SetText(TableDataManager::Instance()->GetLocalizeText(kTitleText));
}

void NoticeWindow::notice_setting(std::string_view notice, Action action) {
    m_noticeTxt->SetText(notice);
    m_clickAction = std::move(action);
}

void NoticeWindow::ButtonClick() {
    // A copy, since the action may well put up the next notice.
    const Action action = m_clickAction;
    Close();
    if (action) action();
}
