#pragma once

#include "abilities/effects/BaseRestore.h"
#include "match/MatchTypes.h"

/// The parts of an `ItemEffect`, to be joined with `|`.
enum class ItemEffectType { Shine = 1, Ring = 2, Powder = 4, Flash = 8 };

constexpr ItemEffectType operator|(ItemEffectType a, ItemEffectType b) {
    return static_cast<ItemEffectType>(static_cast<int>(a) | static_cast<int>(b));
}

/// A sparkle in a piece's colour, made of whichever of its four parts the caller asks for.
class ItemEffect final : public BaseRestore {
public:
    ParticleSystem* Shine = nullptr;
    ParticleSystem* Ring = nullptr;
    ParticleSystem* Powder = nullptr;
    ParticleSystem* Flash = nullptr;

    /// White for the colour `None`.
    void Play(Vec3 pos, ItemEffectType effect, ColorType color);

private:
    void Reset(Vec3 pos);
};
