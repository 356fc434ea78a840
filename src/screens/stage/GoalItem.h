#pragma once

#include <string_view>

#include "frame/Engine.h"
#include "match/Stage.h"

/// One slot of the goal panel: the goal's icon, with the number still needed or a tick.
class GoalItem final : public Component {
public:
    Image* m_sprite = nullptr;
    Text* m_count = nullptr;
    Image* m_check = nullptr;
    ParticleSystem* m_hitEffect = nullptr;  ///< May be null.

    /// Empty for what is no goal.
    static std::string_view GetMissionSpriteName(MissionKind kind);

    void SetInfo(const MissionInfo& info);
    void SetSprite(MissionKind kind);
    /// `eff` plays the hit effect; `per` makes no difference.
    void SetLabel(int num, bool per, bool eff);

    void OnCreate() override { PlayHitEffect(false); }
    void OnUpdate() override;

private:
    void PlayHitEffect(bool play);

    MissionInfo m_info;
};
