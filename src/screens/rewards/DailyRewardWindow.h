#pragma once

#include "frame/windows/BaseWindow.h"

/// The gift of the day: coins or a booster, drawn from the table. It is granted as the window opens.
class DailyRewardWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_button = nullptr;
    Text* m_dailyRewardLabel = nullptr;
    Image* m_dailyRewardSpr = nullptr;

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void GiveBooster(int itemtype);
    void GiveCoins(int DailyRewardcnt);
};
