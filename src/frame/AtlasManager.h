#pragma once

#include "engine/draw/Sprite.h"
#include "frame/Engine.h"

/// Finds the pictures that screens ask for by name: goal icons, boosters, coins.
class AtlasManager final : public Component, public Published<AtlasManager> {
public:
    /// Null when the name is unknown.
    const Sprite* GetSprite(std::string_view spriteName) const { return engine::FindSprite(spriteName); }
};
