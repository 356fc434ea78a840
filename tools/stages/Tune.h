#pragma once

#include <iosfwd>
#include <vector>

#include "stages/StageSet.h"

namespace stages {

inline constexpr int kFewestMoves = 15;
inline constexpr int kMostMoves = 35;

/// The share of its plays that the bot should win on that stage.
double TargetWinRate(int number);

/// The move limit of the usual size that comes nearest to winning that share of the plays.
/// A play that was lost needs more moves than any limit gives.
int ChooseMoveLimit(const std::vector<int>& movesNeeded, double winRate);

/// Half of those scores of won plays then earn two stars or more, and a fifth three.
void ChooseStarScores(Stage& stage, std::vector<int> scores);

/// Rewrites the move limit and the star scores of each stage's file after `runs` plays of the bot in `jobs` processes,
/// and reports a line for it. True when every stage is near its target and no play met a fault.
bool TuneStages(const StageSet& set, int runs, int jobs, std::ostream& report);

}  // namespace stages
