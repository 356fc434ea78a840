#pragma once

#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "playtest/Bot.h"

namespace playtest {

/// A player who does to a stage all that the bot does not, and at the worst instants: boosters with a swap on their
/// heels, drags and pauses in the middle of a cascade, restarts, continues, and a skipped bonus time.
class Meddler {
public:
    Meddler(Driver& game, std::uint64_t seed);

    /// Plays the running stage, with the bot making the moves, until it is decided for good.
    /// Throws as the bot does, and `Violation` when a restart depends on what it interrupted.
    void PlayUntilDecided();

private:
    void Meddle();
    void UseBooster();
    void DragAnywhere();
    void Pause();
    void Restart();
    /// What the player sees some time after a start with that luck.
    std::string StartWith(std::uint64_t luck);
    /// Answers whether the stage goes on.
    bool Continue();
    void Dawdle(int mostSteps);
    Point DrawCell();

    Driver& m_game;
    engine::Random m_random;
    Bot m_bot;
    bool m_hasRestarted = false;
};

}  // namespace playtest
