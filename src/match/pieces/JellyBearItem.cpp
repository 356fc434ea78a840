/*
 * Gives the bear its idle movement, its animations and its burst. Enabling the piece starts an
 * endless bob and a routine that sways the picture now and then; both act on the sprite's node,
 * while the skeleton animations are started separately by the jump and landing calls. The burst
 * plays its effect and reports completion at once.
 */
#include "match/pieces/JellyBearItem.h"

#include <array>

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ItemEffect.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MissionManager.h"
#include "match/pieces/Figure.h"

namespace {

constexpr std::array kIdleAnimations{"idle00", "idle01", "idle02"};
constexpr float kSwaySeconds = 1.5f;
constexpr float kWidestSway = 30;  // degrees

}  // namespace

void JellyBearItem::OnEnable() {
    CountedItem::OnEnable();
    // Pieces are pooled and may come back in mid-sway or mid-bob, so the picture is set upright
    // and centred before the new tweens start from there.
    Node& picture = m_SpriteRender->GetNode().SetLocalRotation(0).SetLocalPosition(Vec3(0));
    tween::LocalMoveY(picture, 0.01f, 0.7f).SetLoops(engine::kForever, LoopType::Yoyo);
    StartRoutine(Co_Idle());
}

Routine JellyBearItem::Co_Idle() {
    Node& picture = m_SpriteRender->GetNode();
    while (true) {
        co_await Seconds(LooksRandom().Range(4.f, 8.f));
        const Tween sway = tween::Sequence(picture);
        float angle = LooksRandom().Range(-kWidestSway, kWidestSway);
        // Each swing goes to the other side at half the angle: three swings from 24 degrees reach
        // 24, -12 and 6.
        for (int left = LooksRandom().Range(2, 4); left > 0; --left) {
            sway.Append(tween::Rotate(picture, angle, kSwaySeconds).SetEase(Ease::InOutSine));
            angle /= -2;
        }
        // Back to upright in one second. Three swings make 5.5 seconds in all, which the loop
        // below notices at its check after 6; only then does the next random pause begin.
        sway.Append(tween::Rotate(picture, 0, 1));
        while (sway.IsActive()) co_await Seconds(kSwaySeconds);
    }
}

void JellyBearItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // Null because the bear has no shadow skeleton to reset.
    figure::Reset(*m_animation, nullptr);
}

void JellyBearItem::Brust(Action Complete) {
    m_EffectMgr->GetDefaultEffect()->Play(m_Board->GetBoardPos(), ItemEffectType::Ring | ItemEffectType::Flash,
                                          m_Color);
    SoundManager::Instance()->PlayEffect("bear_destroy");
    // Called without waiting for the effect or the sound, and without a test, so the caller must
    // pass a callback.
    Complete();
}

void JellyBearItem::MissionApply() {
    // Tested before both calls, so a bear already counted does not report to the mission again.
    if (m_MissionApplied) return;
    Item::MissionApply();
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::Bear, MissionKind::Bear);
}

void JellyBearItem::SetSprite(int index) {
    figure::Dress(*m_animation, "JellyBear", index);
}

void JellyBearItem::ResetSprite() {
    Item::ResetSprite();
    figure::Reset(*m_animation, nullptr);
}

void JellyBearItem::PlayEffect() {
    Effect->Play();
}

void JellyBearItem::PlayJump() {
    m_animation->Play("play", {.loops = true});
}

void JellyBearItem::PlayIdle() {
    m_animation->Play(LooksRandom().Pick(kIdleAnimations), {.speed = 1.3f});
    AnimEffect->Play();
}
