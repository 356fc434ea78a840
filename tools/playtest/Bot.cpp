/*
 * Plays a stage by the game's own input: each round waits until the board can take a move, clears
 * windows away, checks the invariants, chooses a move and makes it through the Driver. Choosing
 * reads a BoardView and draws from the bot's own generator, while making a move and clearing the
 * way run the game forward. A move that the game does not take is no error but a setback, after
 * which the board is looked at anew.
 */
#include "playtest/Bot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "match/pieces/JellyMon.h"
#include "playtest/Driver.h"
#include "playtest/Forecast.h"
#include "playtest/Invariants.h"

namespace playtest {
namespace {

/// So many things in a row may keep the bot from moving before the game counts as stalled.
constexpr int kMostSetbacks = 30;

// Relies on the order of MatchState: BonusTime and whatever is declared after it count as decided.
bool IsDecided() {
    return MatchManager::Instance()->m_MatchState >= MatchState::BonusTime;
}

bool HasOpenWindow() {
    return WindowManager::Instance()->HasOpenWindow();
}

Vec2 PixelOf(int cell) {
    return Driver::PixelOfCell(PointOf(cell).x, PointOf(cell).y);
}

/// As by the reward box, when it flies by.
bool IsCovered(int cell) {
    return engine::Input::HitCanvas(engine::CurrentScene(), PixelOf(cell)) != nullptr;
}

}  // namespace

// The game's generators start from the same seed, and would run alike.
Bot::Bot(Driver& game, std::uint64_t seed, Style style)
    : m_game(game), m_random(engine::Random(~seed).Next()), m_style(style) {}

// The count is at least 1 when it is compared, so the default bound of 0 never matches and play
// ends only with PlayMove.
void Bot::PlayUntilDecided(int mostMoves) {
    if (!GameManager::Instance() || !GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) {
        throw Failure("no stage is being played");
    }
    for (int made = 0; PlayMove();) {
        if (++made == mostMoves) throw Failure(fmt::format("the stage is still undecided after {} moves", made));
    }
}

bool Bot::PlayMove() {
    for (int setbacks = 0; setbacks < kMostSetbacks; ++setbacks) {
        if (!m_game.RunUntil([] { return Driver::IsBoardWaiting() || IsDecided() || HasOpenWindow(); })) {
            throw Failure(fmt::format("the board has not settled after {} s", Driver::kPatience));
        }
        // Comes before ClearTheWay, so that windows opened after the end are left to the caller.
        if (IsDecided()) return false;
        if (ClearTheWay()) continue;
        ExpectNoViolations(m_game);
        if (Driver::IsBoardWaiting() && Make(Choose(BoardView::OfRunningStage()))) return true;
    }
    throw Failure("the game takes no move");
}

Move Bot::Choose(const BoardView& view) {
    std::vector<Move> moves = LegalMoves(view);
    if (moves.empty()) throw Failure("the board waits, but no move can be made");
    if (m_style == Style::Random) return m_random.Pick(moves);

    // A leap costs no move, so it comes first.
    if (std::ranges::any_of(moves, &Move::isLeap)) std::erase_if(moves, [](const Move& move) { return !move.isLeap; });
    // Decides between moves of nearly equal worth. With fractions of 0.2 and 0.7, two forecasts of
    // 3 become 3.002 and 3.007, and the second move wins.
    constexpr float kTieBreak = 0.01f;
    const Priorities priorities(view);
    std::vector<float> worths;
    worths.reserve(moves.size());
    for (const Move& move : moves) worths.push_back(Forecast(view, priorities, move) + kTieBreak * m_random.Fraction());
    return moves[std::ranges::max_element(worths) - worths.begin()];
}

bool Bot::Make(const Move& move) {
    const MatchManager& match = *MatchManager::Instance();
    if (IsCovered(move.from) || IsCovered(move.to)) {
        // Gives the cover one second of game time to pass; the false then counts as one setback.
        m_game.Frames(engine::kStepsPerSecond);
        return false;
    }
    if (move.isLeap) {
        // A monster stays in hand when the board was busy as the landing was asked for, after a booster for instance.
        if (match.m_TouchState != TouchState::JellyMonDrop) m_game.TapAt(PixelOf(move.from));
        if (match.m_TouchState != TouchState::JellyMonDrop) return false;
        m_game.TapAt(PixelOf(move.to));
        // Nothing flies and the monster is still in hand, so the landing tap was not taken. The
        // next try can then skip the first tap.
        if (!JellyMon::JellyMon_Fly && match.m_TouchState == TouchState::JellyMonDrop) return false;
        if (m_game.RunUntil([&] { return match.m_TouchState != TouchState::JellyMonDrop; })) return true;
        throw Failure("the jelly monster does not land");
    }
    // Copied, since `match` refers to the running game. A swap that takes the count from 12 to 11
    // was accepted; one that leaves it at 12 was not.
    const int moves = match.m_CSD.limit_Move;
    m_game.Drag(PixelOf(move.from), PixelOf(move.to));
    m_game.RunUntil([&] { return !match.isSwitching; });
    return match.m_CSD.limit_Move < moves;
}

bool Bot::ClearTheWay() {
    const bool isWindow = HasOpenWindow();
    if (!isWindow && !m_game.Find("Skip") && !m_game.Find("Next")) return false;
    m_game.Settle();
    const std::vector<std::string> buttons = m_game.Buttons();
    // The order is the priority: with both "OK" and "Skip" to press, "Skip" is pressed.
    const std::array<std::string_view, 3> waysOut = {"Skip", "Next", "OK"};
    if (const auto wayOut = std::ranges::find_first_of(waysOut, buttons); wayOut != waysOut.end()) {
        m_game.Press(*wayOut);
    } else if (HasOpenWindow()) {
        m_game.Back();
    }
    m_game.Frames(engine::kStepsPerSecond / 2);
    return true;
}

}  // namespace playtest
