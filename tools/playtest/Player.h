#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/windows/WindowIds.h"

namespace playtest {

class Driver;

/// A player who only wants to get on: from whatever the game shows, it plays the stage with the bot or presses the
/// button that leads on, and it turns down what costs coins. It closes ads as they come.
class Player {
public:
    Player(Driver& game, std::uint64_t seed) : m_game(game), m_seed(seed) {}

    /// Runs until the game waits, and gives the window on top, or "" when there is none.
    std::string Settle();
    /// Settles, then does one thing: plays the stage to its end, or presses the way on from the window, the ad or the
    /// map. Throws `Failure` when none is known.
    void PlayOn();
    /// Presses a button that closes its window, maybe after an ad. `watch` is called at every step till then.
    void PressToClose(
        std::string_view button, WindowIds window, const std::function<void()>& watch = [] {});

    /// The stages that it has begun to play.
    int Plays() const { return m_plays; }

private:
    void CloseAd();

    Driver& m_game;
    std::uint64_t m_seed;
    int m_plays = 0;
};

}  // namespace playtest
