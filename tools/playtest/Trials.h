#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/Stage.h"
#include "playtest/Bot.h"

namespace playtest {

/// One play of a stage by the bot, from a fresh profile.
struct Trial {
    int stage = 1;
    /// Played in place of the shipped stage, when given.
    std::shared_ptr<const Stage> record;
    std::uint64_t seed = 1;
    Bot::Style style = Bot::Style::Greedy;
    /// Without, the play stops as soon as it is decided, and a winner's score lacks the bonus time.
    bool playsToTheWindow = true;
    /// A `Meddler` plays in place of the bot.
    bool meddles = false;
    /// The bot's play stalls when the stage is still undecided after so many moves; 0 for no bound.
    int mostMoves = 0;
};

struct Outcome {
    enum class Ending {
        Won,
        Lost,
        Stalled,
        Violated,
        Broken,  ///< The stage could not be started, or the game crashed or hung.
    };

    bool IsFault() const { return ending >= Ending::Stalled; }

    Ending ending = Ending::Broken;
    std::string fault;
    int movesUsed = 0;
    int score = 0;
    /// What each goal still needed, in the order of the goal panel.
    std::vector<int> goalsLeft;
    std::int64_t frames = 0;
    /// The most frames that one turn took to come to rest, counting the opening turn and the bonus time.
    std::int64_t longestTurn = 0;
    double seconds = 0;  ///< Of processor time.
};

/// Launches a game of its own, so no `Driver` may be running.
Outcome Play(const Trial& trial);

/// Plays the trials in `jobs` processes, so that a crash or a hang spoils only its own. The outcomes are in the order
/// of the trials, and `onOutcome` is given each of them in that order as soon as it is known.
std::vector<Outcome> PlayAll(const std::vector<Trial>& trials, int jobs,
                             const std::function<void(const Trial&, const Outcome&)>& onOutcome = {});

}  // namespace playtest
