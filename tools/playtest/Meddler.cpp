/*
 * Plays a stage with a random bot and disturbs it between moves with boosters, aimless drags,
 * pauses and a restart, after waits of random length so that they fall at odd moments of a turn. A
 * failed stage may be continued, which sends the bot back to work, and a bonus time may be cut
 * short by a tap. It throws when a restart in mid-turn opens differently from one at rest, or when
 * a continued stage stays failed.
 */
#include "playtest/Meddler.h"

#include <algorithm>

#include <fmt/format.h>

#include "frame/save/PlayerAssetManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "playtest/BoardText.h"
#include "playtest/Invariants.h"

namespace playtest {
namespace {

/// Enough to reach the offer with both gifts.
constexpr int kMostContinues = 3;
constexpr int kSecond = engine::kStepsPerSecond;

MatchManager& Match() {
    return *MatchManager::Instance();
}

bool IsPlaying() {
    return Match().m_MatchState == MatchState::Playing;
}

}  // namespace

Meddler::Meddler(Driver& game, std::uint64_t seed)
    : m_game(game), m_random(seed * seed), m_bot(game, seed, Bot::Style::Random) {}

void Meddler::PlayUntilDecided() {
    do {
        while (m_bot.PlayMove()) Meddle();
    } while (Continue());

    if (Match().m_MatchState != MatchState::BonusTime || m_random.CoinFlip()) return;
    Dawdle(8 * kSecond);
    if (Match().m_MatchState == MatchState::BonusTime) m_game.Tap(0, 0);
}

void Meddler::Meddle() {
    // Out of ten draws three go to boosters, two to drags, one each to a pause and a restart, and
    // three leave the game alone.
    switch (m_random.Range(0, 10)) {
        case 0:
        case 1:
        case 2: return UseBooster();
        case 3:
        case 4:
            for (int i = m_random.Range(1, 30); i > 0; --i) DragAnywhere();
            return;
        case 5: return Pause();
        case 6: return Restart();
        default: return;
    }
}

void Meddler::UseBooster() {
    m_game.RunUntil(
        [] { return Match().m_StepType == StepType::Wait || Match().m_MatchState >= MatchState::BonusTime; });
    // The board takes a swap, or another booster, while the first is still on its way.
    do {
        const int booster = m_random.Range(0, PlayerAssetManager::ITEM_IDX_MAX);
        const std::string button = fmt::format("C_Item{}", booster + 1);
        if (!IsPlaying() || std::ranges::count(m_game.Buttons(), button) == 0) return;
        // Granted just before the press, so that there is one to use; booster 0 sits behind the
        // button C_Item1.
        PlayerAssetManager::Instance()->AddItem(booster, 1);
        m_game.Press(button);
        const Point target = DrawCell();
        m_game.Tap(target.x, target.y);
        if (Match().m_TouchState == TouchState::CashItemUse) return Pause();  // puts back one that found no target
        Dawdle(kSecond);
    } while (m_random.Range(0, 4) == 0);

    const std::vector<Move> moves = LegalMoves(BoardView::OfRunningStage());
    if (!moves.empty() && IsPlaying() && Match().m_StepType == StepType::Wait) m_bot.Make(m_random.Pick(moves));
}

void Meddler::DragAnywhere() {
    Dawdle(kSecond / 5);
    if (!IsPlaying()) return;
    const Point from = DrawCell();
    const bool isAcross = m_random.CoinFlip();
    // Taking 1 off and dropping the sign keeps the goal on the board: column 4 goes to 3, and
    // column 0 to 1.
    const Point to{std::abs(from.x - isAcross), std::abs(from.y - !isAcross)};
    m_game.Swap(from.x, from.y, to.x, to.y);
    if (Match().m_TouchState == TouchState::JellyMonDrop) Pause();  // puts down a monster that this has picked up
}

void Meddler::Pause() {
    Dawdle(kSecond);
    // The bot closes the window again.
    if (IsPlaying() && !WindowManager::Instance()->HasOpenWindow()) m_game.Back();
}

// Starts the stage twice with the same luck, first wherever the turn happens to be and then from
// the settled opening, and expects both to look alike. The one chance per Meddler is used up even
// if earlier failures turn it down.
void Meddler::Restart() {
    // Failures ease the stage, so that a later start may rightly differ.
    if (std::exchange(m_hasRestarted, true) || Match().CountineFail > 0) return;
    Dawdle(2 * kSecond);
    const std::uint64_t luck = m_random.Next();
    const std::string interrupting = StartWith(luck);
    if (!IsPlaying()) return;
    const std::string atRest = StartWith(luck);
    if (interrupting != atRest) {
        throw Violation(fmt::format("a restart in mid-turn gives\n{}\nand one at rest\n{}", interrupting, atRest));
    }
}

std::string Meddler::StartWith(std::uint64_t luck) {
    // Set before the start, so that both starts of Restart draw the same luck.
    engine::RulesRandom() = engine::Random(luck);
    Match().StartGame(Match().m_StageIndex);
    m_game.PassOpeningWindows();
    m_game.Frames(3 * kSecond);
    std::string seen = fmt::format("{}\nscore {}, moves {}, goals", fmt::join(BoardAsRows(), "\n"), Match().GameScore,
                                   Match().m_CSD.limit_Move);
    for (const MissionInfo& goal : MissionManager::Instance()->List_MsInfo_PC) seen += fmt::format(" {}", goal.count);
    return seen;
}

bool Meddler::Continue() {
    MissionManager& missions = *MissionManager::Instance();
    const bool isOffered =
        Match().m_MatchState == MatchState::GameFail && missions.m_FailType != FailType::ShufflingOver;
    // A count above 3 ends the continues; up to that, one offer in three is declined at random.
    if (!isOffered || Match().CountineFail > kMostContinues || m_random.Range(0, 3) == 0) return false;
    WindowManager::Instance()->CloseAll();
    missions.ContinueBonus(Match().ContinueOffer());
    if (!m_game.RunUntil([] { return Match().m_MatchState != MatchState::GameFail; })) {
        throw Failure("the stage does not go on after a continue");
    }
    return true;
}

void Meddler::Dawdle(int mostSteps) {
    // The upper bound is left out: 60 gives 0 to 59 steps, and 0 means no wait.
    m_game.Frames(m_random.Range(0, mostSteps));
}

Point Meddler::DrawCell() {
    return PointOf(m_random.Range(0, MatchDefine::kCellCount));
}

}  // namespace playtest
