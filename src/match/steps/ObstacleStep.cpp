#include "match/steps/ObstacleStep.h"

#include "match/MatchManager.h"

void ObstacleStep::Step_Play() {
    if (lastObstacleStep >= m_type) return PassOn();
    lastObstacleStep = m_type;
    if (Act() == HandOver::AtOnce) PassOn();
}

void ObstacleStep::Step_Process() {
    // The next phase must not move a piece that a late burst is taking.
    if (AnimCnt <= 0 && IsBoardStill()) PassOn();
}

Action ObstacleStep::CountAnimation() {
    ++AnimCnt;
    return [this] { --AnimCnt; };
}

void ObstacleStep::PassOn() {
    if (m_type == StepType::BearSpawn) return SpecialItemStep_After();
    MatchMgr->SetStep(StepType{static_cast<int>(m_type) + 1});
}
