#pragma once

#include "match/steps/BaseStep.h"

/// The first of the obstacle phases, which keeps the gate for them all. It notes a time bomb that has run out.
class TimeBombStep final : public BaseStep {
public:
    void Step_Play() override;
};
