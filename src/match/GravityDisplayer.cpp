/*
 * Plays one cell's arrow as a per-frame routine that slides and fades a sprite, then partway
 * through starts the arrows of the cells in `GravityReference`, which makes the wave. Arrows reach
 * each other through `Board::m_GravityDisplayer`, so `OnCreate` must have run on a fed cell before
 * the wave gets there. While the component is enabled, a click on a piece cuts the play short with
 * a fade. Visibility follows alpha: at zero the sprite is disabled.
 */
#include "match/GravityDisplayer.h"

#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"
#include "match/pieces/Item.h"

namespace {

constexpr float kPlaySeconds = 0.8f;
constexpr float kFadeSeconds = 0.3f;
/// The part of its play after which an arrow starts the next.
constexpr float kPassOnAt = 0.15f;
constexpr float kSlide = 0.52f;
/// In front of everything else on the board.
constexpr Vec3 offset{0, 0, -10};

const engine::ResetOnUnload kReset(GravityDisplayer::ClearData);

}  // namespace

void GravityDisplayer::OnCreate() {
    m_Board = GetNode().Get<Board>();
    m_Board->m_GravityDisplayer = this;
    Hide();
}

void GravityDisplayer::OnEnable() {
    Item::OnClickItem.Add(this, [this](Item*) { Disable(); });
}

void GravityDisplayer::OnDisable() {
    Item::OnClickItem.Remove(this);
}

Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return {0, -kSlide, 0};
        case DROP_DIR::D: return {0, kSlide, 0};
        case DROP_DIR::L: return {kSlide, 0, 0};
        case DROP_DIR::R: return {-kSlide, 0, 0};
        default: return Vec3(0);
    }
}

void GravityDisplayer::Play() {
    AnimationRoutine.Stop();
    const DROP_DIR dir = m_Board->DropDir();
    if (dir != DROP_DIR::U) UseDefaultGravity = false;
    m_target->SetSprite(m_dropDirections[static_cast<int>(dir)]);
    AnimationRoutine = StartRoutine(Co_Play(GetDropPosition(dir)));
}

void GravityDisplayer::Disable() {
    AnimationRoutine.Stop();
    if (m_target->IsEnabled()) StartRoutine(Co_FadeOut());
}

Routine GravityDisplayer::Co_Play(Vec3 slide) {
    bool hasPassedOn = false;
    for (float time = 0; time < kPlaySeconds; time += kDeltaTime) {
        const float part = time / kPlaySeconds;
        // A fixed cell leaves its arrow alone but still passes the wave on below.
        if (!m_Board->IsPanelFixed()) {
            SetAlpha(alphaCurve.Evaluate(part));
            m_target->GetNode().SetLocalPosition(engine::Lerp(offset, offset + slide, positionCurve.Evaluate(part)));
        }
        // Happens once per play, about 0.12 s in (0.15 of 0.8 s); the flag is exchanged only after
        // the time test holds.
        if (part > kPassOnAt && !std::exchange(hasPassedOn, true)) {
            for (Board* fed : m_Board->GravityReference()) fed->m_GravityDisplayer->Play();
        }
        co_await NextFrame();
    }
    Hide();
}

Routine GravityDisplayer::Co_FadeOut() {
    // Starting from the present alpha avoids a jump when the play is cut short.
    const float startAlpha = m_target->GetColor().a;
    for (float time = 0; time < kFadeSeconds; time += kDeltaTime) {
        SetAlpha(engine::Lerp(startAlpha, 0.f, time / kFadeSeconds));
        co_await NextFrame();
    }
    Hide();
}

void GravityDisplayer::SetAlpha(float alpha) {
    m_target->SetAlpha(alpha);
    m_target->SetEnabled(alpha > 0);
}
