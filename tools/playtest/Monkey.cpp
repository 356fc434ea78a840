/*
 * Plays the game at random, in moods that last a while, until a budget of frames is spent, and
 * gathers the names of the screens it met. `Run` picks the mood, `DrawAction` draws an action by
 * that mood's weights, and `Do` performs it, lets some frames pass, relaunches a game that has
 * quit and checks the balances. Actions leave a line in a short log through `Note`. Whatever is
 * thrown on the way ends up in `Run`, which adds the seed, the frame, the screen and that log.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "frame/GameManager.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Invariants.h"
#include "screens/map/StageItemManager.h"
#include "services/local/ServiceScreen.h"

namespace playtest {
namespace {

constexpr int kSecond = engine::kStepsPerSecond;
constexpr int kTriesToLeave = 300;
// `Note` drops the oldest entry beyond this, so a failure message ends with the latest twelve.
constexpr std::size_t kActionsRemembered = 12;

/// How the monkey behaves for a while.
enum Mood { kPlayful, kCareless, kCurious, kFrantic, kMoodCount };

class Monkey {
public:
    // The game gets the seed itself, the monkey the first number drawn from it, so that the two do
    // not draw the same sequence.
    explicit Monkey(std::uint64_t seed) : m_seed(seed), m_random(engine::Random(seed).Next()), m_game({.seed = seed}) {}

    // Callable on a temporary alone, because it moves the gathered names out at the end.
    std::set<std::string> Run(double minutes) && {
        const auto end = static_cast<std::int64_t>(minutes * 60 * kSecond);
        try {
            while (Frame() < end) {
                m_mood = static_cast<Mood>(m_random.Range(0, kMoodCount));
                // A mood lasts from 20 seconds to just under two minutes of game time, cut off at
                // the end of the budget. What follows it below is not cut off, so a run may take
                // somewhat longer than asked.
                const std::int64_t moodEnd = std::min(end, Frame() + m_random.Range(20 * kSecond, 120 * kSecond));
                while (Frame() < moodEnd) Do(DrawAction());
                // `Browse` and `SkipAhead` then start from the map.
                Do(&Monkey::WalkToTheMap);
                if (m_random.CoinFlip()) Do(&Monkey::Browse);
                if (m_random.Range(0, 3) == 0) Do(&Monkey::SkipAhead);
            }
        } catch (const std::exception& error) {
            // `m_game` is a member and still stands here, so `Screen()` tells where it failed.
            throw Failure(fmt::format("seed {}, frame {}, on {}: {} (after: {})", m_seed, Frame(), Screen(),
                                      error.what(), fmt::join(m_lastActions, ", ")));
        }
        return std::move(m_seen);
    }

private:
    using Act = void (Monkey::*)();

    // Keeps growing over relaunches, because `Relaunch` adds up the frames before it restarts the
    // game.
    std::int64_t Frame() const { return m_framesOfEarlierLaunches + engine::FrameCount(); }

    /// What lies on top.
    std::string Screen() const {
        // A service screen counts as lying over the windows, and a window over the game state.
        // Before there is a `GameManager`, none of these can be asked.
        if (!GameManager::Instance()) return "Splash";
        if (const ServiceScreen* screen = ServiceScreen::Topmost()) return screen->GetNode().Name();
        const std::vector<std::string> windows = m_game.Windows();
        return windows.empty() ? EnumName(GameManager::Instance()->GetGameState()) : windows.back();
    }

    Act DrawAction() {
        struct Habit {
            Act act;
            // In the order of `Mood`. Playful and careless have equal weights and differ in how
            // `PlayOn` chooses its moves.
            int weights[kMoodCount];
        };
        static constexpr Habit kHabits[] = {
            {&Monkey::PlayOn, {90, 90, 4, 20}},    {&Monkey::PressAButton, {2, 2, 50, 30}},
            {&Monkey::TapAnywhere, {2, 2, 6, 15}}, {&Monkey::DragAnywhere, {2, 2, 6, 15}},
            {&Monkey::PressBack, {1, 1, 6, 8}},    {&Monkey::GoAway, {1, 1, 2, 4}},
            {&Monkey::LetItSettle, {2, 2, 20, 2}}, {&Monkey::Idle, {1, 1, 2, 1}},
        };
        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weights[m_mood];
        int lot = m_random.Range(0, total);
        // Takes weights off the lot until it falls below zero. When curious, a lot of 55 becomes
        // 51 after `PlayOn`, 1 after `PressAButton` and -5 at `TapAnywhere`, which is the act. The
        // lot is less than the total, so one is always found.
        return std::ranges::find_if(kHabits, [&](const Habit& habit) { return (lot -= habit.weights[m_mood]) < 0; })
            ->act;
    }

    void Do(Act act) {
        (this->*act)();
        // Short pauses let the next action fall into an animation.
        if (!m_game.App().HasQuit()) m_game.Frames(m_random.Range(0, m_mood == kFrantic ? 6 : 25));
        // Asked again, since the frames above can also make the game quit. The screen and the
        // balances below are then those of the new launch.
        if (m_game.App().HasQuit()) Relaunch();
        m_seen.insert(Screen());
        CheckBalances();
    }

    void Note(std::string action) {
        m_lastActions.push_back(std::move(action));
        if (m_lastActions.size() > kActionsRemembered) m_lastActions.pop_front();
    }

    Vec2 DrawPixel() {
        const Vec2 size = m_game.App().ScreenSize();
        const float x = m_random.Range(0.f, size.x);
        return {x, m_random.Range(0.f, size.y)};
    }

    // False while a window or a service screen covers the board, since `Screen` names what is on
    // top.
    bool IsOnTheBoard() const { return Screen() == EnumName(GAMESTATE::ThreeMatch); }

    // Actions

    /// What a player would do next: a move on the board, else a button.
    void PlayOn() {
        if (m_mood != kFrantic) LetItSettle();
        if (m_game.App().HasQuit()) return;
        if (!IsOnTheBoard()) return PressOneOf({"Play", "Next", "Start"});
        // Without the settling above, a frantic monkey can come here in the middle of a cascade;
        // it then leaves the board alone.
        if (!Driver::IsBoardWaiting()) return;
        if (m_game.Find("Skip") || m_game.Find("Next")) PressOneOf({"Next"});
        // The press may have changed the screen or set the board going, so both are asked again.
        if (!IsOnTheBoard() || !Driver::IsBoardWaiting()) return;

        const Bot::Style style = m_mood == kPlayful ? Bot::Style::Greedy : Bot::Style::Random;
        // The bot lives for one move. Its seed comes from the monkey's own draws, so the run still
        // follows from the one seed.
        const Move move = Bot(m_game, m_random.Next(), style).Choose(BoardView::OfRunningStage());
        const Point from = PointOf(move.from);
        const Point to = PointOf(move.to);
        Note(fmt::format("{} {} {} {} {}", move.isLeap ? "leap" : "swap", from.x, from.y, to.x, to.y));
        if (!move.isLeap) return m_game.Swap(from.x, from.y, to.x, to.y);
        const Vec2 target = Driver::PixelOfCell(to.x, to.y);
        m_game.Tap(from.x, from.y);
        m_game.TapAt(target);
    }

    void PressAButton() { PressOneOf({}); }

    /// Mostly a favourite, if there is one. Else any button, and often the one that it has tried least.
    void PressOneOf(std::initializer_list<std::string_view> favourites) {
        const std::vector<std::string> buttons = m_game.Buttons();
        if (buttons.empty()) return TapAnywhere();
        const std::string screen = Screen();
        // Gives a reference into `m_tries`, so a button not met before starts at 0. Names are cut
        // at the first digit: `Stage12` and `Stage7` would share one count.
        const auto tries = [&](const std::string& name) -> int& {
            // The many stages of the map count as one button.
            return m_tries[{screen, name.substr(0, name.find_first_of("0123456789"))}];
        };

        std::string name = m_random.Pick(buttons);
        const std::string leastTried = std::ranges::min(buttons, {}, tries);
        // Three times in four the least tried button replaces the random one, but not on a tie,
        // where the random pick stands.
        if (m_random.Range(0, 4) > 0 && tries(leastTried) < tries(name)) name = leastTried;
        const auto favourite = std::ranges::find_first_of(buttons, favourites);
        // A favourite overrides both picks three times in four. With no favourites the search
        // gives `end()`.
        if (favourite != buttons.end() && m_random.Range(0, 4) > 0) name = *favourite;
        ++tries(name);
        // Measured before the press, after which the button may be gone; the second tap goes to
        // the same place regardless.
        const Vec2 pixel = Driver::PixelOf(*m_game.Find(name));
        Note("press " + name);
        m_game.Press(name);
        if (m_mood == kFrantic && m_random.CoinFlip()) {
            Note("again");
            m_game.TapAt(pixel);
        }
    }

    void TapAnywhere() {
        const Vec2 pixel = DrawPixel();
        Note(fmt::format("tap at {:.0f} {:.0f}", pixel.x, pixel.y));
        m_game.TapAt(pixel);
    }

    void DragAnywhere() {
        constexpr float kAboutACell = 60;
        const Vec2 from = DrawPixel();
        const Point side = m_random.Pick(kSides);
        // Half of the drags go to any pixel, the others about one cell sideways, up or down, like
        // a swap.
        const Vec2 to = m_random.CoinFlip() ? DrawPixel() : from + kAboutACell * Vec2(side.x, side.y);
        Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        m_game.Drag(from, to);
    }

    void PressBack() {
        Note("back");
        m_game.Back();
    }

    /// For seconds, or for long enough to meet the next hot time or daily reward.
    void GoAway() {
        const std::chrono::seconds absence(m_random.Range(1, m_random.CoinFlip() ? 60 : 24 * 3600));
        Note(fmt::format("away for {} s", absence.count()));
        m_game.Background();
        // The clock moves while the game is in the background, so it finds the time gone when it
        // returns.
        m_game.Clock().Advance(absence);
        m_game.Foreground();
    }

    /// Long enough for a hint, or a video's reward.
    void Idle() {
        Note("idle");
        m_game.Frames(m_random.Range(kSecond, 8 * kSecond));
    }

    void LetItSettle() {
        Note("settle");
        m_game.Settle();
        if (m_game.App().HasQuit()) return;
        m_seen.insert(Screen());
        // The rules of the board are checked at rest and with nothing on top of it. Outside the
        // frantic mood `PlayOn` settles first, so this comes before its moves.
        if (IsOnTheBoard()) ExpectNoViolations(m_game);
    }

    void Relaunch() {
        Note("relaunch");
        // Must come before the restart, or the frames of this launch would be lost to `Frame()`.
        m_framesOfEarlierLaunches += engine::FrameCount();
        m_game.Restart();
    }

    /// Every screen must lead back to the map, by its buttons or the back key.
    void WalkToTheMap() {
        for (int tries = 0; tries < kTriesToLeave; ++tries) {
            Do(&Monkey::LetItSettle);
            // A window or an ad over the map does not count as the map yet.
            if (Screen() == EnumName(GAMESTATE::WorldMap)) return;
            Do(m_random.Range(0, 4) == 0 ? &Monkey::PressBack : &Monkey::PressAButton);
        }
        throw Failure("there is no way back to the map");
    }

    /// Tries the map's menus and windows, until that takes it into a stage.
    void Browse() {
        constexpr int kMostPresses = 60;
        for (int i = 0; i < kMostPresses; ++i) {
            // Asks for the game state and not `Screen()`, so a stage with a window on top ends the
            // browsing too.
            if (GameManager::Instance() && GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) return;
            Do(&Monkey::PressAButton);
            Do(&Monkey::LetItSettle);
        }
    }

    /// Relaunches as a player who has come further, or less far: much appears only at a late stage.
    void SkipAhead() {
        constexpr int kEarlyStages = 40;  // in which most things happen for the first time
        constexpr int kMostCoins = 3000;
        constexpr int kMostStars = 60;
        if (!GameManager::Instance() || !GameManager::Instance()->HasStartedUp()) return;
        GameData& saved = GameManager::Instance()->m_GameData;
        const int stages = m_random.CoinFlip() ? kEarlyStages : StageItemManager::Instance()->LastStage;
        // The upper bound is exclusive: with 40 stages this gives 1 to 40.
        saved.gameInfo.currentStage = m_random.Range(1, stages + 1);
        saved.gameAsset.MyGold = m_random.CoinFlip() ? 0 : m_random.Range(0, kMostCoins);
        saved.gameAsset.MyStar = m_random.Range(0, kMostStars);
        saved.gameAsset.CashItemCover.fill(false);
        // Saved before the relaunch, and `saved` is not used after it, because it refers into the
        // running `GameManager`.
        saved.SaveData();
        Note(fmt::format("skip to stage {}", saved.gameInfo.currentStage));
        Relaunch();
    }

    void CheckBalances() const {
        if (!GameManager::Instance()) return;
        const GameAsset& owned = GameManager::Instance()->m_GameData.gameAsset;
        // The least of all balances decides, so one comparison covers coins, stars, reserve and
        // boosters.
        if (std::min({owned.MyGold, owned.MyStar, owned.MyReservesGold, std::ranges::min(owned.MyItemCnt)}) >= 0)
            return;
        throw Failure(fmt::format("a balance is negative: {} coins, {} stars, {} in reserve, boosters {}", owned.MyGold,
                                  owned.MyStar, owned.MyReservesGold, fmt::join(owned.MyItemCnt, " ")));
    }

    std::uint64_t m_seed;
    engine::Random m_random;
    Driver m_game;
    Mood m_mood = kPlayful;
    std::int64_t m_framesOfEarlierLaunches = 0;
    std::deque<std::string> m_lastActions;
    std::set<std::string> m_seen;
    std::map<std::pair<std::string, std::string>, int> m_tries;  ///< By screen and button.
};

}  // namespace

std::set<std::string> RunMonkey(double minutes, std::uint64_t seed) {
    // The temporary takes its game down with it, also when `Run` throws.
    return Monkey(seed).Run(minutes);
}

}  // namespace playtest
