/*
 * Plays the requested parts of a sparkle in one tint. All four are stopped first, so that a reused
 * copy starts afresh, and the node goes back after 1.5 seconds.
 */
#include "abilities/effects/ItemEffect.h"

#include "engine/effects/ParticleSystem.h"
#include "match/pieces/ItemManager.h"

void ItemEffect::Play(Vec3 pos, ItemEffectType effect, ColorType color) {
    constexpr float kSeconds = 1.5f;
    Reset(pos + Vec3(0, 0, -1));
    const Color tint = color == ColorType::None ? engine::kWhite : ItemManager::Instance()->GetColor(color);
    for (const auto& [part, system] : {std::pair{ItemEffectType::Shine, Shine},
                                       {ItemEffectType::Ring, Ring},
                                       {ItemEffectType::Powder, Powder},
                                       {ItemEffectType::Flash, Flash}}) {
        // Skips a part whose bit is not in `effect`: for Shine and Flash, 9, Ring gives 9 | 2 = 11
        // and is left out.
        if ((effect | part) != effect) continue;
        system->SetTint(tint);
        system->Play();
    }
    SetRestoreTime(kSeconds);
}

void ItemEffect::Reset(Vec3 pos) {
    GetNode().SetPosition(pos);
    for (ParticleSystem* system : {Shine, Ring, Powder, Flash}) system->Stop();
}
