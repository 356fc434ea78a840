#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/Random.h"
#include "playtest/BoardView.h"

namespace playtest {

class Driver;

/// A player that looks at the board and drags pieces, without boosters or continues. It draws from a generator of its
/// own, so that thinking leaves the game's luck alone.
class Bot {
public:
    enum class Style {
        Greedy,  ///< The move that helps the goals most.
        Random,  ///< Any legal move.
    };

    Bot(Driver& game, std::uint64_t seed, Style style = Style::Greedy);

    /// Plays the running stage until it is won or lost; what follows, such as the bonus time, is still to run. It skips
    /// tutorials and closes windows that are in the way.
    /// Throws `Failure` when the game stalls or, given a bound, when the stage is still undecided after that many
    /// moves, and `Violation` when a settled board breaks an invariant.
    void PlayUntilDecided(int mostMoves = 0);
    /// One move of that, which is still taking effect when this returns. False, without a move, once it is decided.
    bool PlayMove();
    /// Throws `Failure` when the board offers no move.
    Move Choose(const BoardView& view);
    /// Answers whether the game took the move.
    bool Make(const Move& move);

private:
    /// Answers whether anything was in the way.
    bool ClearTheWay();

    Driver& m_game;
    engine::Random m_random;
    Style m_style;
};

}  // namespace playtest
