#pragma once

#include "match/steps/BaseStep.h"

/// Decides how a turn ends. Meeting the goals with the last move wins.
class MissionStep final : public BaseStep {
public:
    void Step_Play() override;
};

/// The goals are met. The bursts of the bonus time, which begins here, also settle into this phase.
class ClearStep final : public BaseStep {
public:
    void Step_Play() override;
};

/// The stage is lost, unless the player takes an offer to play on.
class FailStep final : public BaseStep {
public:
    void Step_Play() override;
};

/// No move is left on the board.
class ShufflingStep final : public BaseStep {
public:
    void Step_Play() override;
};
