#pragma once

#include "frame/windows/BaseWindow.h"

/// The end of a lost stage. Opening it counts the failed play; it leads to another try or to the map.
class GameOverWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_infoTxt = nullptr;

    void ReplayClick();
    void GameOverExit();

    void OnInit() override;
    void BackButtonClick() override { GameOverExit(); }

private:
    void Leave(Action next);
};
