#pragma once

#include "frame/Engine.h"

/// The base of the map's decorations that move by themselves.
class WorldObjectAnimation : public Component {
public:
    bool IsLoop = false;
    /// `SetLoop` has no say.
    bool IsCantLoop = false;

    virtual bool IsPlay() const = 0;
    /// Starts the animation.
    virtual void Actor() = 0;

    void SetLoop(bool isLoop) {
        if (!IsCantLoop) IsLoop = isLoop;
    }
    bool Active() const { return IsEnabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    bool m_IsPlay = false;
};

/// Rocks a decoration to the right and back to the left, once or for as long as it is shown.
class Rocking final : public WorldObjectAnimation {
public:
    Node* Terget = nullptr;  ///< What turns; its own node unless set.
    int RotateZ_Max = 10;    ///< Degrees.
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;  ///< Seconds of rest on the left.
    float RepeatTime = 1;    ///< Seconds for one way.

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RotateRight();
    Routine RotateLeft();

    Vec3 m_StartPos{0};
};
