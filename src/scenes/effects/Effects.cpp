/*
 * Hangs an effect manager on a new child node and fills its template slots.
 */
#include "scenes/effects/Effects.h"

#include "abilities/effects/EffectManager.h"

EffectManager& AddEffectManager(Node& parent) {
    auto& manager = parent.AddChild("EffectManager").Add<EffectManager>();
    manager.Shadow = true;
    AddBurstTemplates(manager);
    AddAbilityTemplates(manager);
    return manager;
}
