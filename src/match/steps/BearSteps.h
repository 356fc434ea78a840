#pragma once

#include <vector>

#include "frame/Engine.h"
#include "match/steps/ObstacleStep.h"

class Board;
class Item;
class Panel;

/// Every bear changes places with the piece upstream of it. One that has nowhere to go becomes a plain piece, and so
/// do all of them once the goal is met.
class BearJumpStep final : public ObstacleStep {
public:
    BearJumpStep() : ObstacleStep(StepType::BearJump) {}

    /// Turns every bear into a plain piece, and calls `Complete` when that has been seen.
    void ReplaceBear(Action Complete);

private:
    HandOver Act() override;
    void JellyBearJump(Board* board, Board* top, Action Complete);
};

/// New bears replace the pieces on start cells, within the stage's budget.
class BearSpawnStep final : public ObstacleStep {
public:
    BearSpawnStep() : ObstacleStep(StepType::BearSpawn) {}

    void Step_Init() override;

private:
    HandOver Act() override;
    /// Answers how many of the `wanted` bears found no cell.
    int SpawnBears(int wanted, bool sparesSpecialPieces);
    /// The start layers whose cells hold a piece.
    static std::vector<Panel*> GetStartBoards();
    void JellyBearSpawn(Panel* panel, Action Complete);

    int Bear_Interval = 0;  ///< Moves since the last spawn, counted while there is room for a bear.
};
