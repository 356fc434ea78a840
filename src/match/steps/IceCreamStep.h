#pragma once

#include <vector>

#include "match/steps/ObstacleStep.h"

class Board;

/// Ice cream covers one plain piece beside it, when enough moves have gone by in which none of it was hit.
class IceCreamStep final : public ObstacleStep {
public:
    IceCreamStep() : ObstacleStep(StepType::IceCream) {}

    void Step_Init() override;

    static bool CopyPossible(const Board* board);
    static bool IsCopyPossibleNeighbor(const Board* board);
    /// Top, bottom, left, right.
    static std::vector<Board*> GetCopyPossibleNeighbor(const Board* board);

private:
    HandOver Act() override;
    void Grow();

    // Moves since it last grew or was hit, counted while there are blocks, and while there are creators.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};
