#pragma once

#include <string>
#include <utility>

#include "frame/sound/SoundManager.h"

/// Plays a sound effect whenever its node is enabled.
class PlayEffectSound final : public engine::Component {
public:
    explicit PlayEffectSound(std::string clip) : m_Clip(std::move(clip)) {}

    void OnEnable() override { SoundManager::Instance()->PlayEffect(m_Clip); }

    std::string m_Clip;
};
