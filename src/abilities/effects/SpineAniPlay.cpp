/*
 * Plays the set animation on start or each time the node is enabled, as playType chooses, and
 * clears the tracks on disabling.
 */
#include "abilities/effects/SpineAniPlay.h"

#include "engine/animation/Skeleton.h"

void SpineAniPlay::Play() {
    if (skeletonGraphic) skeletonGraphic->Play(startingAnimation, {.loops = loop, .speed = timeScale});
}

void SpineAniPlay::OnStart() {
    if (playType == PlayType::onStart) Play();
}

void SpineAniPlay::OnEnable() {
    if (playType == PlayType::onEnable) Play();
}

void SpineAniPlay::OnDisable() {
    if (skeletonGraphic) skeletonGraphic->ClearTracks();
}
