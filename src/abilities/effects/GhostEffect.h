#pragma once

#include "abilities/effects/BaseRestore.h"

class GhostItem;

/// The wisp that a ghost sends to one of its targets. It bows to one side, lands after half a second and waits there.
class GhostEffect final : public BaseRestore {
public:
    /// It goes after `time` seconds. The distance `dis` makes no difference.
    void SetInfo(const GhostItem& start, const Node& end, float dis, float time);
};
