#pragma once

#include "abilities/effects/BaseRestore.h"

/// Flies from one node to another, which then swells and trembles.
class RainbowMoveEffect final : public BaseRestore {
public:
    float VibrationTime = 0.8f;  ///< Seconds of swelling; no more than the shortest flight so far.

    /// `time` is the seconds of flight.
    void SetInfo(Node& start, Node& end, float time);

    void OnUpdate() override;
    void OnDisable() override { vibration = false; }

private:
    void DoMove();
    void RePosition();
    void OnVibration();

    Handle<Node> m_StartItem;
    Handle<Node> m_EndItem;
    float m_Time = 0;
    Vec3 m_EndPos{0};
    bool vibration = false;
    bool on = false;  ///< Whether the last twitch went to the right.
};
