#pragma once

#include "frame/Engine.h"

/// A pooled text that shows for a second, fades away and goes back to its pool.
class AniText final : public Component {
public:
    engine::Text* Text = nullptr;

    void Play();
    void Restore();
};
