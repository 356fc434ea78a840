#pragma once

#include "frame/Engine.h"

/// Keeps a window's panel above the medium rectangle at the bottom of the screen, and centred while there is none.
class AdsMediumHightController final : public Component {
public:
    float heightHalf = 0;  ///< Half the panel's height.
    float offset = 0;      ///< The gap between the panel and the ad.
    float defult = 0;      ///< The ad's height when it was last looked at.

    void OnUpdate() override;
};
