#pragma once

#include "engine/effects/ParticleSystem.h"
#include "match/layers/Panel.h"

/// A floor on which the piece takes another colour after every move.
class MagicColorPanel final : public Panel {
public:
    void PlayEffect() override { Shine->Play(); }

    ParticleSystem* Shine = nullptr;  ///< Set by the template.
};
