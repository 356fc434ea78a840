#pragma once

#include <string>
#include <vector>

#include "stages/StageSet.h"

// The rules that the game's stages keep beyond being valid. Each function gives a line for each breach.
namespace stages {

using Faults = std::vector<std::string>;

/// Every cell refills once its obstacles are gone, and the board holds or spawns what each goal asks for.
/// It launches the game, so no other driver may be running.
Faults AuditStage(const Stage& stage);

/// No two stages are alike, neighbours differ in their main goal, and the move limits are of the usual size.
Faults AuditVariety(const StageSet& set);

/// The set is whole, and uses everything the game has.
Faults AuditCoverage(const StageSet& set);

/// How many different shapes the boards have, wherever on the grid they lie.
int CountOutlines(const StageSet& set);

}  // namespace stages
