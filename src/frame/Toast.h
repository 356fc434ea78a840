#pragma once

#include <string>

#include "frame/Engine.h"

/// Slides a message in at the top of the screen for a few seconds, without taking the pointer. It shows the local
/// notifications that fall due while the game runs, and says that progress cannot be saved when a write has failed:
/// once, until a write succeeds again.
class Toast final : public Component {
public:
    /// Is shown for as long as its animator's first clip.
    Node* m_panel = nullptr;
    Text* m_title = nullptr;
    Text* m_message = nullptr;

    void OnStart() override { StartRoutine(Watch()); }

private:
    Routine Watch();
    Routine Show(std::string title, std::string message);
};
