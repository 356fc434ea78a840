#pragma once

#include <filesystem>
#include <iosfwd>

#include "stages/StageSet.h"

namespace stages {

/// Has the game count the goals of a sketched stage on its board. Throws when the game would refuse the stage.
Stage WithGoalsCounted(Stage stage);

/// Writes a stage file for each sketch that is valid and passes its audit, and reports the others. A file that is
/// already there is replaced only when `overwrites`. True when every sketch was written.
bool DrawStages(const StageSet& sketches, bool overwrites, std::ostream& report);

}  // namespace stages
