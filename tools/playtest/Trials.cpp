/*
 * Plays one trial from launch to result, or many of them in forked processes. Play launches a
 * Driver, Start puts the stage on, and PlayStarted lets a Bot or Meddler play and reads the result
 * from the match and mission managers. PlayAll has workers run Play and send each Outcome back as
 * JSON text.
 */
#include "playtest/Trials.h"

#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/StageValidation.h"
#include "playtest/Driver.h"
#include "playtest/Invariants.h"
#include "playtest/Meddler.h"
#include "playtest/Workers.h"

namespace playtest {

// A field left out of this list would come back from a worker with its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Outcome, ending, fault, movesUsed, score, goalsLeft, frames, longestTurn, seconds)

namespace {

using enum Outcome::Ending;

void Start(Driver& game, const Trial& trial) {
    if (!trial.record) return game.StartStage(trial.stage);
    // The game would only show its notice; this says what is wrong.
    game.FinishStartUp();
    ValidateStage(*trial.record, "the stage");
    game.StartStage(*trial.record);
}

Outcome PlayStarted(Driver& game, const Trial& trial) {
    const MatchManager& match = *MatchManager::Instance();
    const MissionManager& missions = *MissionManager::Instance();
    // The limit counts down as moves are spent, so it is noted before play: 25 at the start and 7
    // left make 18 used.
    const int moves = match.m_CSD.limit_Move;
    Outcome outcome;
    try {
        if (trial.meddles) {
            Meddler(game, trial.seed).PlayUntilDecided();
        } else {
            Bot(game, trial.seed, trial.style).PlayUntilDecided(trial.mostMoves);
        }
        outcome.movesUsed = moves - match.m_CSD.limit_Move;
        if (trial.playsToTheWindow && !game.RunUntil([&] { return match.m_MatchState != MatchState::BonusTime; })) {
            throw Failure("the bonus time does not end");
        }
        outcome.ending = match.m_MatchState == MatchState::GameFail ? Lost : Won;
    } catch (const Failure& failure) {
        // Violation is a kind of Failure, so one handler takes both and the cast tells them apart.
        outcome.ending = dynamic_cast<const Violation*>(&failure) ? Violated : Stalled;
        outcome.fault = failure.what();
        outcome.movesUsed = moves - match.m_CSD.limit_Move;
    }
    outcome.score = match.GameScore;
    for (const MissionInfo& goal : missions.List_MsInfo_PC) outcome.goalsLeft.push_back(goal.count);
    outcome.frames = engine::FrameCount();
    return outcome;
}

}  // namespace

// An exception that gets past PlayStarted leaves the default outcome, whose ending is Broken, with
// the text of the error.
Outcome Play(const Trial& trial) {
    const std::clock_t begun = std::clock();
    Outcome outcome;
    std::optional<Driver> game;
    try {
        game.emplace(Options{.seed = trial.seed});
        Start(*game, trial);
        outcome = PlayStarted(*game, trial);
    } catch (const std::exception& error) {
        outcome.fault = error.what();
    }
    // Must be read before the reset below destroys the driver. That teardown is still counted in
    // the seconds.
    if (game) outcome.longestTurn = game->LongestWait();
    game.reset();
    outcome.seconds = static_cast<double>(std::clock() - begun) / CLOCKS_PER_SEC;
    return outcome;
}

std::vector<Outcome> PlayAll(const std::vector<Trial>& trials, int jobs,
                             const std::function<void(const Trial&, const Outcome&)>& onOutcome) {
    std::vector<Outcome> outcomes;
    const auto play = [&](std::size_t i) { return nlohmann::json(Play(trials[i])).dump(); };
    RunInWorkers(trials.size(), jobs, play, [&](const WorkResult& result) {
        // A worker that crashed or hung has no JSON to parse; its text becomes the fault, and the
        // ending stays Broken.
        outcomes.push_back(result.isDone ? nlohmann::json::parse(result.text).get<Outcome>()
                                         : Outcome{.fault = result.text});
        // Results arrive in the order of the trials, so the count so far gives the index of this
        // one.
        if (onOutcome) onOutcome(trials[outcomes.size() - 1], outcomes.back());
    });
    return outcomes;
}

}  // namespace playtest
