#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "match/OutcomeTables.h"
#include "match/Stage.h"

// What a stage must be like before the board may be built from it. The board trusts all of this and checks none of it.

/// Every fault of the stage as it was read, before CreateGravity(); none when it can be played. Each names the file,
/// the key and, where there is one, the cell: "7.txt: panels, cell 12 (x 3, y 1): Cake_A lacks its Cake_B".
std::vector<std::string> FindStageFaults(const Stage& stage, std::string_view file, const MysteryData& mystery = {},
                                         const S_TreeData& trees = {});

/// A stage that cannot be played. The message has a line for each fault.
struct InvalidStage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws InvalidStage when FindStageFaults finds any.
void ValidateStage(const Stage& stage, std::string_view file, const MysteryData& mystery = {},
                   const S_TreeData& trees = {});
