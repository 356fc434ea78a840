#pragma once

#include "match/MatchStates.h"

class MatchManager;
class MissionManager;

/// A phase of a turn. One is current at a time. It hands over with `MatchManager::SetStep`, on entry when it has
/// nothing to do, or else from its tick. Its tweens and routines belong to the controller, and so end with the stage.
class BaseStep {
public:
    BaseStep();
    BaseStep(const BaseStep&) = delete;
    BaseStep& operator=(const BaseStep&) = delete;
    virtual ~BaseStep() = default;

    /// A stage starts.
    virtual void Step_Init() {}
    /// The phase has become current.
    virtual void Step_Play() {}
    /// Every step while it is current.
    virtual void Step_Process() {}

    /// The turn was started by a swap. Obstacles act on such turns only.
    static inline bool isItemStep = false;
    /// On such a turn, the last phase in which they have acted.
    static inline StepType lastObstacleStep = StepType::TimeBomb;

protected:
    /// The gate before the obstacle phases. True when it has handed the turn on, and the caller must return at once.
    bool SpecialItmeStep_Before();
    void SpecialItemStep_After();
    /// Nothing falls or bursts.
    bool IsBoardStill() const;
    /// Takes the food that has reached an exit.
    void CheckFood();
    /// Lets each ring pull in a piece of its colour.
    void CheckRing();

    MatchManager* const MatchMgr;
    MissionManager* const MissionMgr;
};
