#pragma once

#include "frame/Engine.h"

class EffectManager;

/// Adds the effect manager with all its templates.
EffectManager& AddEffectManager(Node& parent);

// Its two halves.

/// The bursts: every template that is particles alone.
void AddBurstTemplates(EffectManager& manager);
/// Beams, bolts, blinks and the four-part sparkle.
void AddAbilityTemplates(EffectManager& manager);
