#pragma once

#include "frame/Engine.h"

/// Gives each particle of the system on its node a dark, smaller twin, if the effect manager's `Shadow` is on when the
/// node is made.
class ParticleShadow final : public Component {
public:
    float m_Height = 0.2f;  ///< The twin's offset along y.
    float m_Size = 0.9f;    ///< A factor, like `m_Alpha`.
    float m_Alpha = 0.5f;

    void OnCreate() override;

private:
    class Twins;

    ParticleSystem* m_System = nullptr;
    Twins* m_Shadow = nullptr;
};
