#include "playtest/Journey.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/save/GameData.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "playtest/Driver.h"
#include "playtest/Player.h"
#include "screens/rewards/DailyRewardWindow.h"
#include "screens/stage/GameResultWindow.h"

namespace playtest {
namespace {

// What the result window promises for each star that beats a stage's best.
constexpr int kCoinsOfStar[] = {5, 10, 15};
constexpr int kReserveOfStar = 100;
constexpr int kMostReserve = 3000;

constexpr int kMostStars = 3;

/// On average, one in so many game over windows is left by a relaunch,
constexpr int kFailuresBetweenRelaunches = 4;
/// and one in so many clears is followed by a replay.
constexpr int kReplaysOfFewerStars = 3;
constexpr int kReplaysOfThreeStars = 10;

struct StageRecord {
    int bestScore = 0;
    int bestStars = 0;
    int plays = 0;
    int clears = 0;
    int fails = 0;
};

/// What the windows have shown and awarded, added up by the rules that the player is told, apart from the game's own
/// accounts.
class Ledger {
public:
    void Clear(int stage, int score, int stars) {
        StageRecord& record = m_stages[stage];
        for (int star = record.bestStars; star < stars; ++star) {
            m_coins += kCoinsOfStar[star];
            ++m_stars;
            m_reserve = std::min(kMostReserve, m_reserve + kReserveOfStar);
        }
        record.bestStars = std::max(record.bestStars, stars);
        record.bestScore = std::max(record.bestScore, score);
        ++record.plays;
        ++record.clears;
        m_bestScore = std::max(m_bestScore, score);
        m_highestCleared = std::max(m_highestCleared, stage);
    }
    void Fail(int stage) {
        StageRecord& record = m_stages[stage];
        ++record.plays;
        ++record.fails;
    }
    /// Coins from outside the stages, such as a daily reward.
    void Earn(int coins) { m_coins += coins; }

    int HighestCleared() const { return m_highestCleared; }

    /// Every difference between the ledger and the saved game.
    std::vector<std::string> Differences(const GameData& saved) const {
        std::vector<std::string> differences;
        const auto compare = [&](std::string_view what, int held, int expected) {
            if (held != expected) differences.push_back(fmt::format("{} {} in place of {}", what, held, expected));
        };
        const GameAsset& assets = saved.gameAsset;
        compare("coins", assets.MyGold, m_coins);
        compare("stars", assets.MyStar, m_stars);
        compare("reserve coins", assets.MyReservesGold, m_reserve);
        compare("best score", saved.gameAchivenment.BestScore, m_bestScore);
        compare("current stage", saved.gameInfo.currentStage, m_highestCleared + 1);
        GameData copy = saved;
        for (const auto& [stage, expected] : m_stages) {
            const StageSaveData& held = copy.SSD_GetData(stage);
            const std::string name = fmt::format("stage {}:", stage);
            compare(name + " best score", held.m_bestScore, expected.bestScore);
            compare(name + " best stars", held.m_bestStartCnt, expected.bestStars);
            compare(name + " plays", held.m_totalPlayCnt, expected.plays);
            compare(name + " clears", held.m_totalClearCnt, expected.clears);
            compare(name + " failures", held.m_totalFailCnt, expected.fails);
        }
        return differences;
    }

    std::string Summary() const {
        return fmt::format("{} coins, {} stars, {} reserve coins, best score {}", m_coins, m_stars, m_reserve,
                           m_bestScore);
    }

private:
    std::map<int, StageRecord> m_stages;
    int m_coins = 0;
    int m_stars = 0;
    int m_reserve = 0;
    int m_bestScore = 0;
    int m_highestCleared = 0;
};

/// The number that a label shows, with its thousands separators.
int NumberShown(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty()) throw Failure(fmt::format("\"{}\" shows no number", text));
    return std::stoi(digits);
}

class Journey {
public:
    Journey(const JourneyOrder& order, std::ostream& log) : m_order(order), m_log(log), m_random(order.seed) {
        Launch();
    }

    JourneyReport Run() && {
        while (m_ledger.HighestCleared() < m_order.lastStage) {
            try {
                Step();
            } catch (const std::exception& error) {
                throw Failure(fmt::format("launch {}, play {}, {}: {}", m_report.launches,
                                          m_report.plays + m_player->Plays(), Where(), error.what()));
            }
        }
        Relaunch();
        return m_report;
    }

private:
    Driver& Game() { return *m_game; }

    std::string Where() const {
        const std::vector<std::string> windows = m_game->Windows();
        if (!windows.empty()) return windows.back();
        return GameManager::Instance() ? EnumName(GameManager::Instance()->GetGameState()) : "the splash screen";
    }

    /// Launches on the saved game, with other luck each time, and holds the ledger against what has been saved.
    void Launch() {
        ++m_report.launches;
        m_game.emplace(Options{.seed = m_order.seed + m_report.launches, .dataFolder = m_order.dataFolder});
        m_player.emplace(*m_game, m_order.seed * 1000 + m_report.launches);
        if (const std::optional<GameData> saved = GameData::LoadData()) {
            if (const std::vector<std::string> wrong = m_ledger.Differences(*saved); !wrong.empty()) {
                throw Failure(
                    fmt::format("launch {}: the saved game holds {}", m_report.launches, fmt::join(wrong, "; ")));
            }
        } else if (m_report.launches > 1) {
            throw Failure(fmt::format("launch {}: nothing has been saved", m_report.launches));
        }
        m_log << fmt::format("launch {}: stage {} cleared after {} plays; {}", m_report.launches,
                             m_ledger.HighestCleared(), m_report.plays, m_ledger.Summary())
              << std::endl;
    }

    /// Closes the game as its window's close button does.
    void Relaunch() {
        m_report.frames += engine::FrameCount();
        m_report.plays += m_player->Plays();
        Game().App().Quit();
        m_player.reset();
        m_game.reset();
        Launch();
    }

    void Step() {
        const std::string window = m_player->Settle();
        if (window == "game_result_window") return Cleared();
        if (window == "game_over_window") return Failed();
        if (window == "daily_reward_window") TakeDailyReward();
        m_player->PlayOn();
    }

    /// The stars follow from the score shown and the stage's thresholds; the window must show as many.
    void Cleared() {
        const auto& window = *WindowManager::Instance()->GetWindow<GameResultWindow>(WindowIds::game_result_window);
        const MatchManager& match = *MatchManager::Instance();
        const int score = NumberShown(window.m_myScore->GetText());
        const int stars = 1 + (score >= match.m_CSD.scoreStar2) + (score >= match.m_CSD.scoreStar3);
        m_ledger.Clear(match.m_StageIndex, score, stars);
        ++m_report.clears;
        if (m_report.clears % m_order.relaunchEvery == 0) return Relaunch();
        // Now and then it tries for more stars, or for a better score.
        if (m_random.Range(0, stars == kMostStars ? kReplaysOfThreeStars : kReplaysOfFewerStars) == 0) {
            return m_player->PressToClose("Replay", WindowIds::game_result_window);
        }

        // Pressed during the presentation of the stars, Next waits for its end.
        int shown = 0;
        m_player->PressToClose("Next", WindowIds::game_result_window, [&] {
            shown = std::max(shown, static_cast<int>(std::ranges::count_if(window.m_resultStar, &Node::IsActive)));
        });
        if (shown != stars)
            throw Failure(fmt::format("a score of {} shows {} stars in place of {}", score, shown, stars));
    }

    /// The play has been counted as the window opened.
    void Failed() {
        m_ledger.Fail(MatchManager::Instance()->m_StageIndex);
        if (m_random.Range(0, kFailuresBetweenRelaunches) == 0) return Relaunch();
        m_player->PressToClose("Replay", WindowIds::game_over_window);
    }

    /// It has been granted as the window opened: coins, or a booster.
    void TakeDailyReward() {
        const std::string shown = WindowManager::Instance()
                                      ->GetWindow<DailyRewardWindow>(WindowIds::daily_reward_window)
                                      ->m_dailyRewardLabel->GetText();
        if (!shown.ends_with(" x1")) {
            m_log << fmt::format("daily reward: {} coins", shown) << std::endl;
            m_ledger.Earn(NumberShown(shown));
        }
    }

    const JourneyOrder& m_order;
    std::ostream& m_log;
    engine::Random m_random;
    std::optional<Driver> m_game;
    std::optional<Player> m_player;
    Ledger m_ledger;
    JourneyReport m_report;
};

}  // namespace

JourneyReport RunJourney(const JourneyOrder& order, std::ostream& log) {
    return Journey(order, log).Run();
}

}  // namespace playtest
