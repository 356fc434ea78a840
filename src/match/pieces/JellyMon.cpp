/*
 * Keeps a monster's eating count and makes its gauge, animations and effects agree with it. While
 * it is hungry a routine plays random idles; that routine also notices when the count has reached
 * the maximum and switches to the full look. Gulps, flight and the full look stop the routine
 * first, so that it cannot change their animation.
 */
#include "match/pieces/JellyMon.h"

#include <algorithm>

#include "engine/animation/Skeleton.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/sound/SoundManager.h"
#include "match/pieces/Figure.h"

namespace {

constexpr float kChompSpeed = 4;

}  // namespace

void JellyMon::Init(Board* board, ItemType type, ColorType color) {
    // Emptied before the base setup, because setting the colour starts no idle for a monster that
    // still counts as full.
    m_EatCnt = 0;
    Item::Init(board, type, color);
    m_BrustJellyMon = nullptr;  // any monster that is set up ends the choice
    // A jump to the left mirrors this node, and a reused piece would keep facing that way.
    m_actor->SetLocalScale(1);
    figure::Reset(*m_animation, m_shadow);
    ShowInvitation(false);
    ShowGauge(true);
}

void JellyMon::Copy(const Item* item) {
    // The cast is unchecked: the source must be a `JellyMon` too.
    m_EatCnt = static_cast<const JellyMon*>(item)->m_EatCnt;
    ShowGauge(true);
    if (m_IsFull()) SetFullSprite();
}

// The look does not change here even when this fills the monster; the idle routine sees to that on
// its next turn.
void JellyMon::EatCount() {
    ++m_EatCnt;
    ShowGauge(true);
}

void JellyMon::SetSprite(int index) {
    figure::Dress(*m_animation, "JellyMon", index);
    if (!m_IsFull()) PlayIdle();
}

void JellyMon::ResetSprite() {
    Item::ResetSprite();
    m_actor->SetLocalScale(1);
    figure::Reset(*m_animation, m_shadow);
    if (m_IsFull()) {
        SetFullSprite();
    } else {
        PlayIdle();
    }
}

Item* JellyMon::CreateShadow() {
    auto* shadow = static_cast<JellyMon*>(Item::CreateShadow());
    if (shadow) figure::ShowAsShadow(*shadow->m_animation, *shadow->m_shadow);
    return shadow;
}

void JellyMon::PlayIdle() {
    m_idle.Stop();
    m_idle = StartRoutine(Co_Idle());
}

Routine JellyMon::Co_Idle() {
    co_await NextFrame();  // setting the piece up clears the tracks after its colour is set
    while (true) {
        if (m_IsFull()) {  // the match that made it gulp has filled it
            SetFullSprite();
            co_return;
        }
        const char* idle = LooksRandom().CoinFlip() ? "idle00" : "idle01";
        // A gulp still playing is not cut off: the idle queues behind it.
        if (m_animation->IsComplete()) {
            m_animation->Play(idle, {.loops = true});
        } else {
            m_animation->Queue(idle, {.loops = true});
        }
        co_await Seconds(LooksRandom().Range(3.f, 6.f));
    }
}

void JellyMon::SetFullSprite() {
    ShowInvitation(true);
    m_idle.Stop();
    m_animation->Play("full00");
    m_animation->Queue("full01", {.loops = true});
}

void JellyMon::Animation_play() {
    Animation_Stop();
    m_animation->Play("play", {.speed = kChompSpeed});
    SoundManager::Instance()->PlayEffect("jellymon_eat");
    // The restarted routine waits a frame and then queues its idle, so the gulp is seen to its
    // end.
    PlayIdle();
}

void JellyMon::Animation_Fly() {
    Animation_Stop();
    ShowInvitation(false);
    ShowGauge(false);
    for (Skeleton* skeleton : {m_animation, m_shadow}) skeleton->Play("play", {.loops = true, .speed = kChompSpeed});
}

void JellyMon::Animation_Stop() {
    // The routine goes first, or it would later put an idle on the cleared tracks.
    m_idle.Stop();
    m_animation->ClearTracks();
    m_shadow->ClearTracks();
}

void JellyMon::ShowInvitation(bool visible) {
    TouchEffect->GetNode().SetActive(visible);
    TutorialEffect->SetActive(visible);
}

void JellyMon::ShowGauge(bool visible) {
    // The count may pass the maximum, so it is capped: with a maximum of 11, 5 eaten fill about
    // 0.45 of the bar and 14 fill exactly 1. The maximum must be above zero.
    const float share = static_cast<float>(std::min(m_EatCnt, m_MaxEatCnt)) / static_cast<float>(m_MaxEatCnt);
    m_gaugeFill->SetLocalScale({share, 1}).Parent()->SetActive(visible);
}
