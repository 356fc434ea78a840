#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "frame/Engine.h"

/// Marks the picture behind the board, which the controller chooses and sizes.
class Background final : public Component {
public:
    void OnCreate() override { m_SpriteRender = GetNode().Get<SpriteRenderer>(); }

    SpriteRenderer* m_SpriteRender = nullptr;
};
