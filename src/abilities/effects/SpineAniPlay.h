#pragma once

#include <string>

#include "frame/Engine.h"

/// Starts one animation of a figure on the canvas, and puts the figure at rest when its node is hidden.
class SpineAniPlay final : public Component {
public:
    enum class PlayType { none = 0, onStart = 1, onEnable = 2 };

    Skeleton* skeletonGraphic = nullptr;
    std::string startingAnimation;
    bool loop = false;
    PlayType playType = PlayType::none;
    float timeScale = 1;

    void Play();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};
