#pragma once

#include "frame/Engine.h"
#include "match/steps/ObstacleStep.h"

class Board;

/// Every chameleon fades into another colour.
class ChameleonStep final : public ObstacleStep {
public:
    ChameleonStep() : ObstacleStep(StepType::Chameleon) {}

private:
    static constexpr Color m_Origin_Color = engine::kWhite;
    static constexpr Color m_Change_Color = engine::kWhite.WithAlpha(0);

    HandOver Act() override;
    void ChameleonAbility(Board* board, Action Complete);
};

/// The coloured piece on every magic-colour cell whirls away and comes back in another colour.
class MagicColorStep final : public ObstacleStep {
public:
    MagicColorStep() : ObstacleStep(StepType::MagicColor) {}

private:
    HandOver Act() override;
    void MagicColorAbility(Board* board, Action Complete);
};
