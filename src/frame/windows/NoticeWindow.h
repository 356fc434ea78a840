#pragma once

#include <string_view>

#include "frame/windows/BaseWindow.h"

/// A message with one button. Only the button runs the action: closing the window in any other way declines it.
class NoticeWindow final : public BackBaseWindow {
public:
    Text* m_noticeTxt = nullptr;
    Text* m_titleTtxt = nullptr;

    void notice_setting(std::string_view notice, Action action = {});
    void ButtonClick();
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    Action m_clickAction;
};
