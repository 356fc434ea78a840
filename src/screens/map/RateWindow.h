#pragma once

#include "frame/windows/BaseWindow.h"

/// Asks for a rating in the store. Any way of leaving it counts as the answer, and it is not asked again.
class RateWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_info = nullptr;
    Text* m_btnTxt = nullptr;

    void moveToRate();
    void ExitClick();

    void OnInit() override;
    void BackButtonClick() override { ExitClick(); }
};
