#pragma once

#include "frame/Engine.h"
#include "frame/GameState.h"

/// The root of one screen. The game manager keeps the root of the current state active and the others inactive.
class UI_Base : public Component {
public:
    GAMESTATE m_GameState = GAMESTATE::Main;

    /// Its state has become the current one.
    virtual void StartUI() = 0;
    /// Its state is about to be left, or the scene is going.
    virtual void EndUI() = 0;

    void OnDestroy() override { EndUI(); }
};
