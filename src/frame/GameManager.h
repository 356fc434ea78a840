#pragma once

#include <string>

#include "engine/Component.h"
#include "frame/save/GameData.h"

/// The root controller of the main scene. It owns the saved game.
class GameManager final : public engine::Component, public engine::Published<GameManager> {
public:
    GameData m_GameData;
    /// The password of the zipped resources, in hexadecimal. A secret: it comes from the settings and is never logged.
    std::string m_zipCode;
};
