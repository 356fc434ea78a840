#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "match/Stage.h"

// The values that a stage file may give its numbers. Outside them the game has no picture or no room on the display
// for a value, or one move can go on for minutes; StageValidation refuses such a stage. The other numbers that are
// only compared (a spawn's interval, cap or count, a growth's interval) may take any value, since every value plays.

struct Range {
    std::int64_t least = 0;
    std::int64_t most = 0;

    bool Holds(std::int64_t value) const { return value >= least && value <= most; }
    /// "1 to 5", or "3" where the range has one value.
    std::string Say() const;
};

/// The moves that a stage may start with. With 0 the stage is lost when the mission phase first asks; the game never
/// counts below 0. The top is what a stage won at once can spend in bonus time, with the 3 moves of a reward video,
/// well within the 180 s after which the tools count a turn as a hang: where spirals or donuts leave a single plain
/// piece at a time, a move takes up to 57 frames (see docs/stages.md).
inline constexpr Range kMoves{0, 120};

/// Mystery pieces that may come in one move without a count: a family below its minimum spawns at every refill, and
/// special ones keep a cascade going. Past this many a turn can outlast the tools' patience (see docs/stages.md).
inline constexpr int kMostMysteryMinimum = 5;
/// Mystery pieces that may come in one move at or above the minimum.
inline constexpr int kMostMysteriesAMove = 100;
/// Food that may come in one move: each takes about a second at its exit, and they come one after another.
inline constexpr int kMostFoodAMove = 50;

/// The most cells that may take their pieces one from another, from where they come in, counted by
/// `LongestRefillChain`. A refill runs the length of the chain, and a cascade waits for it: a column of the board is 9,
/// and warps from the foot of one column to the top of the next make 9 more for each. With 18 the longest move
/// measured stays within three quarters of the tools' patience with every family at its limits; with 27 it comes
/// within a sixth of it, and with 45 plain pieces alone outlast it (see docs/stages.md).
inline constexpr int kLongestRefillChain = 18;

/// The most that a goal whose count the file gives may ask for: what its counter on the display has room for. A count
/// of 0 or less is met as the stage starts.
inline constexpr std::int64_t kMostOfGoal = 999;

/// The most entries of the focus list. Each pulses its piece in every frame while the board waits: 10,000 cost that
/// frame a tenth of a millisecond, and the 345,853 that fit in a stage file 19 ms, more than a frame at 60 a second.
inline constexpr int kMostFocusEntries = 10'000;

/// The most that a new time bomb may show: its face has room for two digits. A count of 0 or less has no bound: the
/// bomb goes off at the first swap, as it does from 0.
inline constexpr int kMostOnTimeBomb = 99;

/// The hits that a layer of this type may start with: one for each of its pictures. For the types that take no hits,
/// the values that mean none, which the editor writes (the game reads no other); nothing for those whose defence is
/// something else (a colour, a stele's size, a floor's picture).
std::optional<Range> HitsOf(PanelType type);
