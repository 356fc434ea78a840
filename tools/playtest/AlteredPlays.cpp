#include "playtest/AlteredPlays.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "frame/GameManager.h"
#include "frame/data/DataManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "match/StageValidation.h"
#include "playtest/Driver.h"
#include "playtest/StageAlterations.h"
#include "playtest/Trials.h"
#include "playtest/Workers.h"

namespace playtest {
namespace {

constexpr int kSeedsPerFile = 2;
/// A play still undecided after so many moves counts as stalled. The shipped stages give 15 to 34 moves; this bound
/// only keeps a stage of endless moves from holding a worker for minutes.
constexpr int kMostMoves = 1000;

/// What the check weighs an altered stage against.
struct Shipped {
    std::vector<std::string> stages;
    MysteryData mystery;
    S_TreeData trees;
};

Shipped ReadShipped() {
    const Driver forItsResources({.firstScene = kMainScene});
    Shipped shipped{.mystery = DataManager::LoadMysteryData().value_or(MysteryData()),
                    .trees = DataManager::LoadSTreeData().value_or(S_TreeData())};
    shipped.stages = ShippedStageFiles();
    if (shipped.stages.empty()) throw Failure("the resources hold no stage");
    return shipped;
}

/// One line, for a message that may have several.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ';');
    return text;
}

/// Whether the game's own loader will not start the stage either: `stage FILE` without the check that comes first.
bool IsRefusedByTheGame(const Stage& stage) {
    Driver game;
    game.FinishStartUp();
    MatchManager::Instance()->SetStandInStage(stage);
    GameManager& manager = *GameManager::Instance();
    manager.SetGameState(GAMESTATE::ThreeMatch);
    manager.GameStart(1);
    game.RunUntil([&] { return !manager.IsBusy(); });
    return WindowManager::Instance()->IsActive(WindowIds::notice_window);
}

/// What the check says of a file, in a worker's answer. A file that passes may be foretold to be won or lost before
/// its first move; the answer then goes on with the words below.
constexpr std::string_view kPassed = "passed";
constexpr std::string_view kForetellsWon = " won";
constexpr std::string_view kForetellsLost = " lost";
constexpr std::string_view kRefused = "refused";
/// By the check, but the game starts it anyway; the answer goes on with the check's first fault.
constexpr std::string_view kStarted = "started ";

/// As `check` does it, and then the game for a file that the check refuses.
std::string Check(const std::string& text, const std::string& name, const Shipped& shipped) {
    std::optional<Stage> stage;
    StageReview review;
    try {
        stage = DataManager::DeserializeFile<Stage>(text, name);
        review = ReviewStage(*stage, name, shipped.mystery, shipped.trees);
    } catch (const std::runtime_error&) {
        return std::string(kRefused);  // the game reads it alike, and fails alike
    }
    if (review.faults.empty()) {
        return fmt::format("{}{}{}", kPassed, review.Foretells(AtStart::Won) ? kForetellsWon : "",
                           review.Foretells(AtStart::Lost) ? kForetellsLost : "");
    }
    if (IsRefusedByTheGame(*stage)) return std::string(kRefused);
    return std::string(kStarted) + OnOneLine(review.faults.front()).substr(0, 1000);
}

/// The seeds of a file's plays: small numbers, for typing, and not the draws that made the file.
std::array<std::uint64_t, kSeedsPerFile> SeedsOf(std::uint64_t seed, std::size_t file) {
    engine::Random random(engine::Random(~seed).Next() + file);
    const int first = random.Range(1, 1000);
    return {static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(first + random.Range(1, 1000))};
}

/// What the check foretold of a file that it passed.
struct Foretold {
    bool isWon = false;
    bool isLost = false;
};

/// A stage may be decided before its first move only where the check said so.
std::optional<std::string> FaultOf(const Outcome& outcome, Foretold foretold) {
    if (outcome.IsFault()) return OnOneLine(outcome.fault);
    if (outcome.movesUsed > 0) return std::nullopt;
    if (outcome.ending == Outcome::Ending::Won) {
        if (!foretold.isWon) return "won before the first move, which the check did not foretell";
    } else if (!foretold.isLost) {
        return "lost before the first move, which the check did not foretell";
    }
    return std::nullopt;
}

/// The faults of one run, each file written once.
class FaultBook {
public:
    FaultBook(const AlterOrder& order, const std::vector<AlteredStage>& files, std::ostream& faults)
        : m_order(order), m_files(files), m_faults(faults) {}

    int Count() const { return m_count; }

    void Add(std::size_t file, std::string_view what) {
        ++m_count;
        m_faults << fmt::format("{}, {}, {}", Name(file), m_files[file].Describe(), what) << std::endl;
        if (m_order.keepFolder.empty() || m_kept.contains(file)) return;
        m_kept.insert(file);
        const std::filesystem::path path = m_order.keepFolder / Name(file);
        if (!(std::ofstream(path) << m_files[file].text)) m_faults << "cannot write " << path.string() << std::endl;
    }

    std::string Name(std::size_t file) const { return fmt::format("alter-{}-{}.txt", m_order.seed, file); }

private:
    const AlterOrder& m_order;
    const std::vector<AlteredStage>& m_files;
    std::ostream& m_faults;
    std::set<std::size_t> m_kept;
    int m_count = 0;
};

}  // namespace

bool ReportAlterations(const AlterOrder& order, std::ostream& output, std::ostream& faults) {
    const Shipped shipped = ReadShipped();
    const std::vector<AlteredStage> files = AlterStages(shipped.stages, order.seed, order.files);
    FaultBook book(order, files, faults);

    // The check runs in the workers too, since it may be what crashes.
    std::vector<std::size_t> passed;
    std::vector<Foretold> foretold(files.size());
    std::size_t checked = 0;
    int refused = 0;
    const auto check = [&](std::size_t file) { return Check(files[file].text, book.Name(file), shipped); };
    RunInWorkers(files.size(), order.jobs, check, [&](const WorkResult& result) {
        const std::size_t file = checked++;
        if (!result.isDone) {
            book.Add(file, "the check, or the start of a file it refuses, " + result.text);
        } else if (result.text.starts_with(kPassed)) {
            passed.push_back(file);
            foretold[file] = {.isWon = result.text.find(kForetellsWon) != std::string::npos,
                              .isLost = result.text.find(kForetellsLost) != std::string::npos};
        } else if (result.text.starts_with(kStarted)) {
            book.Add(file, "the game starts it, but the check says " + result.text.substr(kStarted.size()));
        } else {
            ++refused;
        }
    });

    std::vector<Trial> trials;
    std::vector<std::size_t> fileOfTrial;
    for (const std::size_t file : passed) {
        const auto stage =
            std::make_shared<const Stage>(*DataManager::DeserializeFile<Stage>(files[file].text, book.Name(file)));
        for (const std::uint64_t seed : SeedsOf(order.seed, file)) {
            trials.push_back({.record = stage, .seed = seed, .mostMoves = kMostMoves});
            fileOfTrial.push_back(file);
        }
    }
    std::size_t played = 0;
    PlayAll(trials, order.jobs, [&](const Trial& trial, const Outcome& outcome) {
        const std::size_t file = fileOfTrial[played++];
        if (const std::optional<std::string> fault = FaultOf(outcome, foretold[file])) {
            book.Add(file, fmt::format("seed {}, after {} moves: {}", trial.seed, outcome.movesUsed, *fault));
        }
    });

    output << nlohmann::ordered_json{{"files", files.size()},
                                     {"refused", refused},
                                     {"played", passed.size()},
                                     {"plays", trials.size()},
                                     {"faults", book.Count()}}
                  .dump()
           << std::endl;
    return book.Count() == 0;
}

}  // namespace playtest
