#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "match/OutcomeTables.h"
#include "match/Stage.h"

// What a stage must be like before the board may be built from it: nothing that would crash the game, keep it running
// without end, overflow a number, break the board or draw a thing out of its place. The board trusts all of this and
// checks none of it. A stage that is merely odd (no goals, a goal that can never be met, no moves) plays as it is, and
// the check only remarks on it, for its designer.

/// What a remark foretells of the stage before its first move.
enum class AtStart {
    Open,    ///< Nothing: the stage is decided in play.
    Won,     ///< It is won before the first move.
    Lost,    ///< It is lost before the first move.
    Either,  ///< It may be decided before the first move, either way.
};

/// Something that a stage's designer may not have meant: "7.txt: missionInfo: the stage has no goal, so it is won as
/// it starts".
struct StageRemark {
    AtStart foretells = AtStart::Open;
    std::string text;
};

/// What the check says of a stage.
struct StageReview {
    /// Each keeps the stage from being played. Each names the file, the key and, where there is one, the cell:
    /// "7.txt: panels, cell 12 (x 3, y 1): Cake_A lacks its Cake_B".
    std::vector<std::string> faults;
    /// Named in the same way; only for a stage without faults.
    std::vector<StageRemark> remarks;

    /// Whether a remark foretells that the stage can end in this way before its first move.
    bool Foretells(AtStart ending) const;
};

/// The stage as it was read, before CreateGravity().
StageReview ReviewStage(const Stage& stage, std::string_view file, const MysteryData& mystery = {},
                        const S_TreeData& trees = {});

/// The faults of ReviewStage; none when the stage can be played.
std::vector<std::string> FindStageFaults(const Stage& stage, std::string_view file, const MysteryData& mystery = {},
                                         const S_TreeData& trees = {});

/// A stage that cannot be played. The message has a line for each fault.
struct InvalidStage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws InvalidStage when FindStageFaults finds any.
void ValidateStage(const Stage& stage, std::string_view file, const MysteryData& mystery = {},
                   const S_TreeData& trees = {});
