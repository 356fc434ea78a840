#include "stages/Tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "playtest/Trials.h"

namespace stages {
namespace {

using playtest::Outcome;
using playtest::Trial;

/// The limit of the survey, high enough to show by how much a hard stage misses.
constexpr int kSurveyMoves = 45;
constexpr int kNeverWon = kSurveyMoves + 1;
/// Far from the small seeds with which the result is checked.
constexpr std::uint64_t kFirstSeed = 7'000'000;
constexpr std::size_t kMostScoredPlays = 80;
/// How far from its target a stage's win rate may be.
constexpr double kTolerance = 0.1;
constexpr int kScoreStep = 100;

/// Where something new is taught.
constexpr std::array kLessons{12, 14, 16, 19, 21, 24, 27, 31, 35,  39,  43,  47,  51,  55,  59,
                              63, 67, 71, 76, 81, 86, 91, 96, 101, 107, 113, 119, 126, 133, 140};

double ShareWon(const std::vector<int>& movesNeeded, int limit) {
    const auto wins = std::ranges::count_if(movesNeeded, [&](int moves) { return moves <= limit; });
    return static_cast<double>(wins) / static_cast<double>(movesNeeded.size());
}

/// The lowest of the values that at least that share of them does not exceed.
int Quantile(std::vector<int> values, double share) {
    std::ranges::sort(values);
    const auto count = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()) - 1e-9));
    return values[std::clamp<std::size_t>(count, 1, values.size()) - 1];
}

class Tuner {
public:
    Tuner(int number, Stage stage, int jobs, std::ostream& report)
        : m_number(number), m_stage(std::move(stage)), m_jobs(jobs), m_report(report) {}

    bool Run(int runs) {
        Survey(runs);
        const double target = TargetWinRate(m_number);
        m_stage.limit_Move = ChooseMoveLimit(m_movesNeeded, target);
        ScoreWins();
        DataManager::SaveStage(m_number, m_stage);

        const double rate = ShareWon(m_movesNeeded, m_stage.limit_Move);
        const bool isTooHard = m_stage.limit_Move == kMostMoves && rate < target - kTolerance;
        const bool isTooEasy = m_stage.limit_Move == kFewestMoves && rate > target + kTolerance;
        const int wanted = Quantile(m_movesNeeded, target);
        m_report << fmt::format("stage {}: {} moves, wins {:.0f} % for {:.0f} %, needs {}{}; {}{}{}", m_number,
                                m_stage.limit_Move, 100 * rate, 100 * target, wanted, wanted == kNeverWon ? "+" : "",
                                GoalsAsText(m_stage), isTooEasy ? "; TOO EASY" : "",
                                isTooHard ? "; TOO HARD, left over: " + LeftOver() : "")
                 << std::endl;
        return !isTooHard && !isTooEasy && !m_hasFault;
    }

private:
    std::vector<Outcome> Play(const Stage& stage, const std::vector<int>& runs, bool playsToTheWindow) {
        const auto record = std::make_shared<const Stage>(stage);
        std::vector<Trial> trials;
        trials.reserve(runs.size());
        for (int run : runs)
            trials.push_back({.record = record, .seed = kFirstSeed + run, .playsToTheWindow = playsToTheWindow});
        return playtest::PlayAll(trials, m_jobs, [&](const Trial& trial, const Outcome& outcome) {
            if (!outcome.IsFault() || m_hasFault) return;
            m_hasFault = true;
            m_report << fmt::format("stage {}: FAULT with seed {} and {} moves, after {}: {}\n", m_number, trial.seed,
                                    stage.limit_Move, outcome.movesUsed, outcome.fault);
        });
    }

    /// One set of plays with moves to spare gives the win rate under every lower limit.
    void Survey(int runs) {
        Stage generous = m_stage;
        generous.limit_Move = kSurveyMoves;
        std::vector<int> all;
        all.reserve(runs);
        for (int run = 0; run < runs; ++run) all.push_back(run);
        m_survey = Play(generous, all, false);
        m_movesNeeded.reserve(m_movesNeeded.size() + m_survey.size());
        for (const Outcome& outcome : m_survey)
            m_movesNeeded.push_back(outcome.ending == Outcome::Ending::Won ? outcome.movesUsed : kNeverWon);
    }

    /// Moves left over turn into score, so the wins are played again under the real limit.
    void ScoreWins() {
        std::vector<int> wins;
        for (int run = 0; run < std::ssize(m_movesNeeded) && wins.size() < kMostScoredPlays; ++run) {
            if (m_movesNeeded[run] <= m_stage.limit_Move) wins.push_back(run);
        }
        std::vector<int> scores;
        for (const Outcome& outcome : Play(m_stage, wins, true)) {
            if (outcome.ending == Outcome::Ending::Won) scores.push_back(outcome.score);
        }
        if (!scores.empty()) ChooseStarScores(m_stage, scores);
    }

    /// What each goal still needed on average when the survey's plays ended.
    std::string LeftOver() const {
        std::vector<double> left(m_stage.missionInfo.size());
        for (const Outcome& outcome : m_survey) {
            for (std::size_t goal = 0; goal < std::min(left.size(), outcome.goalsLeft.size()); ++goal)
                left[goal] += outcome.goalsLeft[goal] / static_cast<double>(m_survey.size());
        }
        return fmt::format("{:.1f}", fmt::join(left, " "));
    }

    int m_number;
    Stage m_stage;
    int m_jobs;
    std::ostream& m_report;
    std::vector<Outcome> m_survey;
    std::vector<int> m_movesNeeded;
    bool m_hasFault = false;
};

}  // namespace

double TargetWinRate(int number) {
    constexpr int kLastOpening = 10;
    constexpr int kLastGentle = 50;
    // Two climbs, the second steeper; the easiest stage follows the hardest.
    constexpr std::array kWave{0.16, 0.06, -0.06, 0.11, 0.0, -0.09, -0.18};
    if (number <= kLastOpening) return 1;
    if (std::ranges::count(kLessons, number)) return number <= kLastGentle ? 0.95 : 0.85;

    const double wave = kWave[number % kWave.size()];
    if (number <= kLastGentle) return std::lerp(0.9, 0.83, number / double{kLastGentle}) + wave / 3;
    return std::lerp(0.6, 0.51, (number - kLastGentle) / double{kStageCount - kLastGentle}) + wave;
}

int ChooseMoveLimit(const std::vector<int>& movesNeeded, double winRate) {
    // Where nobody should lose, the worst of a few plays is not yet the worst there is.
    constexpr int kSafetyMoves = 3;
    int limit = Quantile(movesNeeded, winRate);
    if (winRate >= 1) {
        limit += kSafetyMoves;
    } else if (winRate - ShareWon(movesNeeded, limit - 1) < ShareWon(movesNeeded, limit) - winRate) {
        --limit;
    }
    return std::clamp(limit, kFewestMoves, kMostMoves);
}

void ChooseStarScores(Stage& stage, std::vector<int> scores) {
    const auto rounded = [](std::int64_t score) { return (score + kScoreStep / 2) / kScoreStep * kScoreStep; };
    stage.scoreStar2 = std::max<std::int64_t>(rounded(Quantile(scores, 0.5)), 2 * kScoreStep);
    stage.scoreStar3 = std::max(rounded(Quantile(scores, 0.8)), stage.scoreStar2 + kScoreStep);
    // Every win earns the first star, so the score bar should have lit it by then.
    stage.scoreStar1 = std::max<std::int64_t>(rounded(Quantile(scores, 0) / 2), kScoreStep);
}

bool TuneStages(const StageSet& set, int runs, int jobs, std::ostream& report) {
    bool areAllNear = true;
    for (const auto& [number, stage] : set) areAllNear &= Tuner(number, stage, jobs, report).Run(runs);
    return areAllNear;
}

}  // namespace stages
