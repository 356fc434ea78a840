#pragma once

#include "engine/Signal.h"
#include "match/steps/BaseStep.h"

/// A phase in which one kind of obstacle answers the player's move. These follow one another in the order of
/// `StepType`, and each acts once a move: when a late burst sends the turn back to matching, their animations run to
/// the end, and the turn later goes on with the phases that have not acted yet.
class ObstacleStep : public BaseStep {
public:
    explicit ObstacleStep(StepType type) : m_type(type) {}

    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() final;
    void Step_Process() final;

protected:
    enum class HandOver { AtOnce, WhenStill };

    virtual HandOver Act() = 0;
    /// Counts an animation as running until the answer is called.
    engine::Action CountAnimation();

    int AnimCnt = 0;

private:
    void PassOn();

    const StepType m_type;
};
