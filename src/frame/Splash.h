#pragma once

#include "frame/Engine.h"

/// Shows the logo for a moment and then loads the main scene.
class Splash final : public Component {
public:
    Node* googlelogo = nullptr;

    void OnStart() override;

private:
    Routine LoadMainScene();
};
