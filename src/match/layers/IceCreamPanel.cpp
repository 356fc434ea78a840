/*
 * Gives the ice-cream block its effect, sound and goal, clears its shared hit flag on unload, and
 * turns the creator's picture.
 */
#include "match/layers/IceCreamPanel.h"

#include <cmath>

#include "abilities/effects/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"

namespace {

const engine::ResetOnUnload kReset([] { IceCreamPanel::m_IceCreamBrust = false; });

}  // namespace

IceCreamPanel::IceCreamPanel()
    : WearingPanel({.effect = &EffectManager::IceCreamEffect,
                    .sound = "icecream_removed",
                    .goalType = MissionType::IceCream,
                    .goalKind = MissionKind::IceCream,
                    .isSafeInBottle = true}) {}

void IceCreamCreatorPanel::OnUpdate() {
    Node& picture = m_SpriteRender->GetNode();
    // The remainder keeps its sign, so the angle runs from 0 down towards -360 and wraps, instead
    // of growing until float steps turn coarse.
    picture.SetLocalRotation(std::fmod(picture.LocalRotation() - m_Speed * kDeltaTime, 360.f));
}
