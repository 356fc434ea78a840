#pragma once

#include "engine/effects/ParticleSystem.h"
#include "match/layers/Panel.h"

/// A floor on which the piece takes another colour after every move.
class MagicColorPanel final : public Panel {
public:
    /// Starts the shine again.
    void PlayEffect() override {
        if (Shine) Shine->Play();
    }

    ParticleSystem* Shine = nullptr;  ///< Set by the template, which may have none.
};
