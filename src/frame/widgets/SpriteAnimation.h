#pragma once

#include <vector>

#include "frame/Engine.h"

/// Plays a list of sprites, frame by frame, on its node's sprite renderer. It is playing while it is enabled; a run
/// that does not loop ends by disabling it and leaves the last frame showing.
class UI2DSpriteAnimation : public Component {
public:
    int frameIndex = 0;
    /// Frames a second. Negative plays backwards, and 0 holds the frame.
    int framerate = 20;
    bool ignoreTimeScale = true;
    bool loop = true;
    std::vector<const Sprite*> frames;

    int framesPerSecond() const { return framerate; }
    bool isPlaying() const { return IsEnabled(); }

    /// Goes on, or starts again when a run that does not loop has ended.
    virtual void Play();
    virtual void Pause() { SetEnabled(false); }
    virtual void ResetToBeginning();
    void UpdateSprite();
    /// `val` wrapped into 0 .. `max` - 1.
    static int RepeatIndex(int val, int max);

    void OnStart() override { Play(); }
    void OnUpdate() override;

protected:
    virtual void OnFrameChanged() {}
    virtual void OnRunEnded() {}
    /// Null, and the animation disabled, when the node has none.
    SpriteRenderer* Renderer();

private:
    int FrameCount() const { return static_cast<int>(frames.size()); }
    int NextFrameIndex() const { return frameIndex + (framerate > 0 ? 1 : -1); }
    bool IsAtEnd() const { return !loop && (NextFrameIndex() < 0 || NextFrameIndex() >= FrameCount()); }
    int FirstFrameIndex() const { return framerate < 0 ? FrameCount() - 1 : 0; }
    double Now() const;

    SpriteRenderer* m_renderer = nullptr;
    double mUpdate = 0;  ///< When the next frame is due.
};

/// A sprite animation that reports the end of a run.
class UI2DSpriteAnimationEx final : public UI2DSpriteAnimation {
public:
    using AniCallback = Action;
    using UI2DSpriteAnimation::Play;

    /// An empty callback keeps the one given earlier.
    void Play(AniCallback Callback);
    /// Stops, forgets the callback and shows nothing.
    void Stop();
    void ResetSprite();

private:
    void OnRunEnded() override { RunOnce(mCallback); }

    AniCallback mCallback;
};

/// A sprite animation whose node's mask covers the frame that is showing, while it plays.
class UI2DSpriteAnimationWithMask final : public UI2DSpriteAnimation {
public:
    void Play() override;
    void Pause() override;
    void ResetToBeginning() override;
    void UpdateSpriteMask();
    void ResetSpriteMask() { SetMaskArea({}); }

private:
    void OnFrameChanged() override { UpdateSpriteMask(); }
    void SetMaskArea(const Rect& area);
};
