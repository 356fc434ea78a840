#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace playtest {

struct JourneyOrder {
    /// Kept across the relaunches. It should start empty, for a first launch.
    std::filesystem::path dataFolder;
    /// The journey ends with its clear.
    int lastStage = 300;
    /// The game is closed and launched again after so many clears, and at a game over now and then.
    int relaunchEvery = 10;
    std::uint64_t seed = 1;
};

struct JourneyReport {
    int plays = 0;
    int clears = 0;
    int launches = 0;
    std::int64_t frames = 0;
};

/// Plays one profile as a player would, from the first launch to the clear of `lastStage`, through the game's own
/// windows: the mission window's Play, the result window's Next, the game over window's Replay, and the map's Play
/// after a relaunch. The bot may fail a stage; it then tries again. Now and then it replays a stage that it has just
/// cleared, for more stars. At every relaunch, and at the end, the saved game
/// must hold what the result windows have awarded: the coins, stars and reserve coins of each new star, the best
/// scores and stars, and the counts of plays. Prints a line for each relaunch. Throws `Failure` at the first
/// difference, or when the game stalls.
JourneyReport RunJourney(const JourneyOrder& order, std::ostream& log);

}  // namespace playtest
