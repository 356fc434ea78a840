/*
 * Moves a skeleton between an idle loop and a flight loop, with `IsIdle` and `IsFly` saying which
 * one holds. Setting a colour dresses the body and asks for the idle loop, which starts a frame
 * later. `Animation_Fly` takes over from it, and `Animation_Stop` clears both flags.
 */
#include "match/pieces/ButterFlyItem.h"

#include <array>

#include "abilities/AbilityManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/effects/ParticleSystem.h"
#include "match/pieces/Figure.h"
#include "match/pieces/ItemManager.h"
#include "match/pieces/ShadowPos.h"

namespace {

/// By `ColorType`; the colours that are none of the six wear no skin.
constexpr std::array kColorSkins{"", "red", "yellow", "green", "blue", "purple", "orange", ""};

}  // namespace

void ButterFlyItem::OnEnable() {
    if (IsIdle) RestartIdle();
}

void ButterFlyItem::OnDisable() {
    Animation_Stop();
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    figure::Reset(*m_animation, m_shadow);
    // `ShowAsShadow` may have moved the twin in an earlier use, and `figure::Reset` leaves its
    // place alone.
    m_shadow->GetNode().SetLocalPosition(kShadowOffset).SetLocalScale(kShadowScale);
    if (m_shadowPos) m_shadowPos->SetEnabled(true);
}

void ButterFlyItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_Butterfly(m_Board, m_Color, ItemType::None, ColorType::None);
    Complete();
}

void ButterFlyItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (!Light) return;
    Light->SetTint(ItemManager::Instance()->GetColor(color));
    Light->Play();
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    // The skin goes by `m_Color`, not by `index`, which is one lower: colour 1 arrives as index 0
    // and wears "red". `Item::SetColor` stores the colour before it calls this, so the two agree.
    m_animation->SetSkin(kColorSkins.at(static_cast<std::size_t>(m_Color)));
    AnimationIdle();
}

void ButterFlyItem::ResetSprite() {
    Item::ResetSprite();
    m_animation->SetColor(engine::kWhite);
    m_animation->ClearTracks();
}

Item* ButterFlyItem::CreateShadow() {
    auto* shadow = static_cast<ButterFlyItem*>(Item::CreateShadow());
    if (!shadow) return nullptr;
    figure::ShowAsShadow(*shadow->m_animation, *shadow->m_shadow);
    // The copy is the dark twin alone, in the place of the body.
    if (shadow->m_shadowPos) shadow->m_shadowPos->SetEnabled(false);
    return shadow;
}

void ButterFlyItem::AnimationIdle() {
    // A change of colour in flight changes the skin but leaves the flight loop running.
    if (IsFly) return;
    IsIdle = true;
    RestartIdle();
}

void ButterFlyItem::RestartIdle() {
    // Only one delayed start may be pending, however often the colour is set within a frame.
    m_idle.Stop();
    m_idle = StartRoutine(Co_Idle());
}

Routine ButterFlyItem::Co_Idle() {
    co_await NextFrame();  // setting the piece up clears the tracks after its colour is set
    if (IsIdle && !IsFly) m_animation->Play("idle", {.loops = true});
}

void ButterFlyItem::Animation_Fly() {
    // This also clears `IsIdle`, so an idle start that is still waiting for its frame plays
    // nothing over the flight.
    Animation_Stop();
    if (Light) Light->Stop();
    // Without a colour the piece ends up neither idle nor flying, with its glow already stopped.
    if (m_Color == ColorType::None) return;

    IsFly = true;
    m_shadow->GetNode().SetActive(true);
    // Both play the same loop at the same speed, which keeps the twin in step with the body.
    for (Skeleton* skeleton : {m_animation, m_shadow}) skeleton->Play("play", {.loops = true, .speed = 2});
    if (!Effect) return;
    Effect->SetTint(ItemManager::Instance()->GetColor(m_Color));
    Effect->Play();
}

void ButterFlyItem::Animation_Stop() {
    m_animation->ClearTracks();
    if (Effect) Effect->Stop();
    IsIdle = IsFly = false;
}

void ButterFlyItem::SetLineSprite(ItemType carried) {
    if (carried == ItemType::Line_X) m_animation->AddSkin("line_x");
    if (carried == ItemType::Line_Y) m_animation->AddSkin("line_y");
    if (carried == ItemType::Line_C) m_animation->AddSkin("line_c");
}
