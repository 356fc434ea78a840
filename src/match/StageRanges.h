#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "match/Stage.h"

// The values that a stage file may give its numbers. Outside them the game has no picture, no room on the display or
// no sense to make of a value, and its sums could overflow; StageValidation refuses such a stage.

struct Range {
    std::int64_t least = 0;
    std::int64_t most = 0;

    bool Holds(std::int64_t value) const { return value >= least && value <= most; }
    /// "1 to 5", or "3" where the range has one value.
    std::string Say() const;
};

/// The moves that a stage may have: as many as the display's move counter shows.
inline constexpr Range kMoves{1, 99};

/// What a goal whose count the file gives may ask for: as many as its counter on the display shows.
inline constexpr Range kGoalCount{1, 999};

/// The hits that a layer of this type may start with: one for each of its pictures. For the types that take no hits,
/// the values that mean none; nothing for those whose defence is something else (a colour, a stele's size).
std::optional<Range> HitsOf(PanelType type);

/// A plain number of the stage record, under its key in the file.
struct NumberRule {
    std::string_view key;
    int Stage::*field;
    Range range;
};

/// Every plain number of the record but the goals' counts, with its range.
std::span<const NumberRule> NumberRules();
