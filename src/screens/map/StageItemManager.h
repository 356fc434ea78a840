#pragma once

#include "frame/Engine.h"

/// The stage list of the world map, and the counters of progress that the rest of the game reads.
class StageItemManager final : public Component, public Published<StageItemManager> {
public:
    static constexpr int LastStage = 300;

    int CompleteStage = 0;    ///< The highest stage cleared.
    int NowPlayStage = 0;     ///< The stage being played, or last started.
    int NowPlayEndStage = 0;  ///< The stage just cleared, while its stars are still to be shown.

    /// Takes the progress from the saved game.
    void Init(bool bRefresh);

    bool isLastStage() const { return CompleteStage == LastStage; }
    bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }
};
