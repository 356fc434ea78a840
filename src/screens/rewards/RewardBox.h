#pragma once

#include "frame/Engine.h"
#include "frame/data/TableRows.h"

/// A present that flies across the screen in a few of the later stages. A tap on it opens the chest, with a handful of
/// coins and a prize from the table that takes a video.
class RewardBox final : public Component {
public:
    Node* m_RewardBoxObj = nullptr;
    Node* m_ShaftObj = nullptr;  ///< Flies, and carries the box.
    ParticleSystem* Shine1 = nullptr;
    ParticleSystem* Shine2 = nullptr;

    int Percentage = 7;  ///< The chance that a stage gets a box.
    int MaxCount = 1;    ///< Appearances in such a stage.
    // Seconds.
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_ExtensionDelayTiem = 3;  ///< Added to the delay after each appearance.
    int VisibleTime = 7;           ///< Of each leg of the flight: in, at rest, out.

    /// Decides whether the stage that is starting gets a box, and when.
    void ReStart();
    void OnRewardBoxClick();
    void Close();
    void ResetTime();

    void OnEnable() override { ReStart(); }
    void OnUpdate() override;

private:
    void Launch();
    void DrawReward();
    void Hide();

    int m_StartDelayTiem = 30;
    int Count = 0;  ///< Appearances so far.
    float m_Time = 0;
    bool isPaly = false;  ///< In flight.
    FreeBox m_CurrentReward;
    Tween m_Sequence;
};
