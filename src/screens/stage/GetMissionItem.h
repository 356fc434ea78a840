#pragma once

#include <string_view>

#include "frame/Engine.h"

/// A goal's icon on its way from the board to the goal panel, with a shadow that keeps below it.
class GetMissionItem final : public Component {
public:
    Image* m_image = nullptr;   ///< What the flight moves, turns and scales.
    Image* m_shadow = nullptr;  ///< May be null.
    float m_height = 0.2f;      ///< World units from the icon down to its shadow.
    float m_size = 0.9f;
    float m_alpha = 0.5f;

    /// Shows that sprite upright and at its own size, and gives `m_image`.
    Image& SetSprite(std::string_view spriteName);

    void OnLateUpdate() override;
};
