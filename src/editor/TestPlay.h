#pragma once

#include "frame/Engine.h"

/// In the main scene of a test play: starts the edited stage, with the boosters unlocked and no animal left to
/// introduce, and goes back to the editor as soon as the game makes for the map. A win records no progress here, so the
/// result window leads there too, not to the next stage.
class TestPlay final : public Component {
public:
    /// Late, so that the map is never drawn.
    void OnLateUpdate() override;

private:
    void Begin();

    bool m_hasBegun = false;
};
