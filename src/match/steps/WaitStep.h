#pragma once

#include "match/steps/BaseStep.h"

/// The board is at rest and open to the player, who is helped with focus, hint and gravity arrows.
class WaitStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    bool focuscheck = true;     ///< The stage has not waited yet.
    float GravityShowTime = 0;  ///< Seconds of waiting since the arrows last ran.
};
