#pragma once

#include "match/steps/ObstacleStep.h"

/// All belts carry their pieces one cell on, together.
class ConveyerBeltStep final : public ObstacleStep {
public:
    ConveyerBeltStep() : ObstacleStep(StepType::ConveyerBelt) {}

private:
    HandOver Act() override;
    void OnMoved();
};
