#pragma once

#include "frame/Engine.h"

/// Keeps one property of its node going between two values for as long as the node is shown: a pulse, a glow, a
/// rocking motion. The template sets it up; no code needs to drive it.
class PropertyTween : public Component {
public:
    engine::Curve m_animationCurve;
    float m_duration = 0.5f;
    float m_delay = 0;
    int m_loop = engine::kForever;
    LoopType m_loopType = LoopType::Yoyo;

    /// Sets the start value and makes a new tween.
    void SetTween();
    void PlayForward();
    void PlayBackwards();
    void Pause() { m_tween.Pause(); }
    virtual void ResetToBeginning() { m_tween.Rewind(); }
    /// Goes back to the beginning, and either plays from there or is disabled.
    void Restart(bool plays);

    void OnStart() override { PlayForward(); }
    void OnEnable() override;
    void OnDisable() override { Pause(); }

private:
    /// Sets the start value and gives the plain tween to the end value.
    virtual Tween Begin() = 0;

    Tween m_tween;
    bool m_hasTween = false;
};

/// The alpha of the node's sprite, image or text.
class TweenAlpha final : public PropertyTween {
public:
    float from = 1;
    float to = 1;

private:
    Tween Begin() override;
};

/// The colour of the node's sprite, image or text.
class TweenColor final : public PropertyTween {
public:
    Color from;
    Color to;

private:
    Tween Begin() override;
};

/// The node's rotation, in degrees.
class TweenRotate final : public PropertyTween {
public:
    TweenRotate() { m_loopType = LoopType::Restart; }

    float m_from = 0;
    float m_to = 0;

private:
    Tween Begin() override;
};

/// The node's scale.
class TweenScale final : public PropertyTween {
public:
    Vec2 m_from{1};
    Vec2 m_to{1};

    /// Also gives the node back the scale it had before its first tween.
    void ResetToBeginning() override;

private:
    Tween Begin() override;
    void InitDefult();

    Vec2 m_defult{1};
    bool bInit = false;
};
