/*
 * Plays a short idle animation now and then while enabled, and a fast loop once the piece goes
 * off. A burst and a swap run the same ability, told apart by its last argument.
 */
#include "match/pieces/GhostItem.h"

#include "abilities/AbilityManager.h"
#include "engine/animation/Skeleton.h"
#include "match/pieces/Figure.h"

void GhostItem::OnEnable() {
    IsIdle = true;
    StartRoutine(Co_Idle());
}

void GhostItem::OnDisable() {
    Stop();
    IsIdle = false;
}

void GhostItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    figure::Reset(*m_animation, m_shadow);
}

void GhostItem::Brust(Action Complete) {
    PlayBrust();
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(Complete), false);
}

void GhostItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    PlayBrust();
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(Complete), true);
}

Item* GhostItem::CreateShadow() {
    // Without a twin there would be nothing to show, so no copy is made at all.
    auto* shadow = m_shadow ? static_cast<GhostItem*>(Item::CreateShadow()) : nullptr;
    if (shadow) figure::ShowAsShadow(*shadow->m_animation, *shadow->m_shadow);
    return shadow;
}

void GhostItem::PlayBrust() {
    m_animation->Play("play", {.loops = true, .speed = 4});
}

void GhostItem::Stop() {
    m_animation->ClearTracks();
}

Routine GhostItem::Co_Idle() {
    while (IsIdle) {
        co_await Seconds(LooksRandom().Range(4.f, 6.f));
        // The burst loop must not be replaced, and an idle still running is left to finish; either
        // way the next try comes 4 to 6 seconds later.
        if (m_animation->IsComplete() && m_animation->AnimationName() != "play") m_animation->Play("idle");
    }
}
