/*
 * Steps through a list of sprites by time. Each update compares the clock with mUpdate, the time
 * the next frame is due; UpdateSprite shows the current frame and sets that time anew. At the end
 * of a run that does not loop, the component disables itself and then calls OnRunEnded. The mask
 * variant refreshes its mask after each change of frame.
 */
#include "frame/widgets/SpriteAnimation.h"

#include "engine/draw/Mask.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/time/RealTime.h"

void UI2DSpriteAnimation::Play() {
    if (frames.empty()) return;
    // Only a finished run starts over; one paused midway keeps its frame.
    if (!IsEnabled() && IsAtEnd()) frameIndex = FirstFrameIndex();
    SetEnabled(true);
    UpdateSprite();
}

void UI2DSpriteAnimation::ResetToBeginning() {
    frameIndex = FirstFrameIndex();
    UpdateSprite();
}

void UI2DSpriteAnimation::UpdateSprite() {
    if (!Renderer() || frames.empty()) return;
    // The absolute value puts the due time ahead for backward runs too: a framerate of -20 waits
    // 0.05 seconds.
    if (framerate != 0) mUpdate = Now() + std::abs(1.0 / framerate);
    m_renderer->SetSprite(frames[RepeatIndex(frameIndex, FrameCount())]);
}

int UI2DSpriteAnimation::RepeatIndex(int val, int max) {
    // A C++ remainder takes the sign of val, so max is added before the second one: with 5 frames,
    // -1 gives -1, then 4, and stays 4.
    return max < 1 ? 0 : (val % max + max) % max;
}

void UI2DSpriteAnimation::OnUpdate() {
    if (frames.empty()) {
        SetEnabled(false);
        return;
    }
    // The slack makes a frame that falls due exactly on a step wait for the next one every time, not now and then.
    if (framerate == 0 || Now() <= mUpdate + 1e-6) return;
    if (IsAtEnd()) {
        // Disabled before the callback, so a handler that calls Play again is not undone.
        SetEnabled(false);
        OnRunEnded();
        return;
    }
    frameIndex = RepeatIndex(NextFrameIndex(), FrameCount());
    UpdateSprite();
    OnFrameChanged();
}

SpriteRenderer* UI2DSpriteAnimation::Renderer() {
    if (!m_renderer) m_renderer = GetNode().Get<SpriteRenderer>();
    if (!m_renderer) SetEnabled(false);
    return m_renderer;
}

double UI2DSpriteAnimation::Now() const {
    return ignoreTimeScale ? RealTime::time() : engine::Now();
}

void UI2DSpriteAnimationEx::Play(AniCallback Callback) {
    if (Callback) mCallback = std::move(Callback);
    Play();
}

void UI2DSpriteAnimationEx::Stop() {
    SetEnabled(false);
    mCallback = nullptr;
    ResetSprite();
}

void UI2DSpriteAnimationEx::ResetSprite() {
    if (Renderer()) Renderer()->SetSprite(nullptr);
}

void UI2DSpriteAnimationWithMask::Play() {
    UI2DSpriteAnimation::Play();
    // The base may have played nothing, for want of frames or a renderer.
    if (IsEnabled()) UpdateSpriteMask();
}

void UI2DSpriteAnimationWithMask::Pause() {
    UI2DSpriteAnimation::Pause();
    ResetSpriteMask();
}

void UI2DSpriteAnimationWithMask::ResetToBeginning() {
    UI2DSpriteAnimation::ResetToBeginning();
    UpdateSpriteMask();
}

void UI2DSpriteAnimationWithMask::UpdateSpriteMask() {
    const Sprite* frame = Renderer() ? Renderer()->GetSprite() : nullptr;
    SetMaskArea(frame ? Rect::Around(frame->size * engine::kWorldArtUnit, frame->pivot) : Rect{});
}

void UI2DSpriteAnimationWithMask::SetMaskArea(const Rect& area) {
    if (auto* mask = GetNode().Get<engine::Mask>()) mask->Set(area, mask->Depth());
}
