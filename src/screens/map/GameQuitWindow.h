#pragma once

#include "frame/windows/BaseWindow.h"

/// Asks whether the player really wants to quit, above an advertisement.
class GameQuitWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_info = nullptr;
    Text* m_quit = nullptr;
    Text* m_keepGame = nullptr;

    void GameQuit();
    void KeepPlay();
    void OnMoreGameClick();

    void OnInit() override;
    void OnDisable() override;
    void BackButtonClick() override { KeepPlay(); }

private:
    bool isGameQuit = false;
};
