/*
 * Looks for signs that a board which ought to be at rest is not, or that its bookkeeping has come
 * apart, and gives each as a line of text. An inspection walks the cells, then compares the live
 * counts of some kinds of piece and layer with what the cells hold, then looks at the belts and at
 * pieces on the field that no cell owns. The waiting variant runs the game on between inspections
 * until nothing is found or time is up, and the throwing one builds on that.
 */
#include "playtest/Invariants.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/layers/ConveyerBeltPanel.h"
#include "match/layers/IceCreamPanel.h"
#include "match/pieces/ChameleonItem.h"
#include "match/pieces/DonutItem.h"
#include "match/pieces/FoodItem.h"
#include "match/pieces/JellyBearItem.h"
#include "match/pieces/KeyItem.h"
#include "match/pieces/MysteryItem.h"
#include "match/pieces/SpiralItem.h"
#include "match/pieces/TimeBombItem.h"

namespace playtest {
namespace {

constexpr float kTolerance = 0.002f;
constexpr double kSecondsToRest = 1.5;

/// The stage file may place a match of fixed colours, which stands until something disturbs it.
bool IsAsPlaced(const Board* cell) {
    // Needs a piece in the cell. Only the colour is compared, so another piece of the same colour
    // passes as the placed one.
    return cell->m_stage->colors[cell->Index()] == cell->m_item->m_Color;
}

class Inspection {
public:
    std::vector<std::string> Run() && {
        if (m_match.SpecialEffect) m_found.emplace_back("SpecialEffect is still set");
        if (m_match.isSwitching) m_found.emplace_back("isSwitching is still set");
        if (m_match.CreateCnt != 0) m_found.push_back(fmt::format("CreateCnt is {}", m_match.CreateCnt));
        for (Board* cell : m_match.m_ListBoard) {
            CheckFlags(*cell);
            if (!cell->m_item) continue;
            CheckPiece(*cell, *cell->m_item);
            CheckForMatch(*cell);
        }
        CheckCount<ChameleonItem>("chameleons");
        CheckCount<DonutItem>("donuts");
        CheckCount<FoodItem>("food pieces");
        CheckCount<JellyBearItem>("bears");
        CheckCount<KeyItem>("keys");
        CheckCount<MysteryItem>("mystery pieces");
        CheckCount<SpiralItem>("spirals");
        CheckCount<TimeBombItem>("time bombs");
        CheckLayerCount<IceCreamPanel>("ice-cream blocks");
        CheckLayerCount<IceCreamCreatorPanel>("ice-cream creators");
        CheckBelts();
        CheckForStrays();
        return std::move(m_found);
    }

private:
    void ReportIf(bool isWrong, const Board& cell, std::string_view fault) {
        if (isWrong) m_found.push_back(fmt::format("cell {} {}: {}", cell.X(), cell.Y(), fault));
    }

    void CheckFlags(const Board& cell) {
        ReportIf(cell.IsItemBrusting, cell, "IsItemBrusting is still set");
        ReportIf(cell.IsPanelBrusting, cell, "IsPanelBrusting is still set");
        ReportIf(cell.PanelBrustingCount != 0, cell, "PanelBrustingCount is not 0");
        ReportIf(cell.IsDropAnim, cell, "IsDropAnim is still set");
        ReportIf(cell.IsCombinePartner, cell, "IsCombinePartner is still set");
        ReportIf(cell.IsMatchBrust, cell, "IsMatchBrust is still set");
        ReportIf(cell.m_ScoreShowing, cell, "its score has not been shown");
        ReportIf(cell.m_NextItemType != ItemType::None, cell, "a piece is still pending");
    }

    void CheckPiece(const Board& cell, const Item& piece) {
        const Node& node = piece.GetNode();
        ReportIf(piece.m_Board != &cell, cell, "its piece belongs to another cell");
        ReportIf(!node.IsActive(), cell, "its piece is back in the pool");
        ReportIf(!piece.m_SpriteRender->GetNode().IsActive(), cell, "its piece is hidden");
        // Pieces in a hint or in focus may be moved or scaled while the board rests, so place and
        // size are not held against them.
        if (m_match.HintContainsItem(&piece) || m_match.FocusContainsItem(&piece)) return;
        ReportIf(glm::distance(Vec2(node.Position()), Vec2(cell.GetBoardPos())) > kTolerance, cell,
                 "its piece is off the cell");
        ReportIf(glm::distance(node.LocalScale(), Vec2(1)) > kTolerance, cell, "its piece has the wrong size");
    }

    void CheckForMatch(Board& cell) {
        // Once the bonus time has been skipped nothing is matched any more.
        if (m_match.MatchPause || !cell.IsNowItemMatch()) return;
        const std::vector<Board*>& others = cell.FindMatchesAround();
        // One piece of another colour than the stage gave its cell is enough to make the match
        // count as left over from play. Each cell is asked by itself, so a single match can be
        // reported more than once.
        const bool isPlaced = IsAsPlaced(&cell) && std::ranges::all_of(others, IsAsPlaced);
        ReportIf(!others.empty() && !isPlaced, cell, "a match is left standing");
    }

    template <class Kind>
    void CheckCount(std::string_view name) {
        // The cast of an empty cell's null pointer gives null, so empty cells need no check of
        // their own. Kinds derived from this one count as well.
        const auto onBoard = std::ranges::count_if(
            m_match.m_ListBoard, [](const Board* cell) { return dynamic_cast<Kind*>(cell->m_item) != nullptr; });
        Compare(name, Kind::m_Count, onBoard);
    }

    template <class Kind>
    void CheckLayerCount(std::string_view name) {
        // Counts cells, not layers, so it agrees with the live count only while no cell holds two
        // of the kind.
        const auto onBoard = std::ranges::count_if(m_match.m_ListBoard,
                                                   [](const Board* cell) { return cell->GetPanel<Kind>() != nullptr; });
        Compare(name, Kind::m_Count, onBoard);
    }

    void Compare(std::string_view name, int counted, std::ptrdiff_t onBoard) {
        if (onBoard == counted) return;
        m_found.push_back(fmt::format("{} {} are counted, but {} are on the board", counted, name, onBoard));
    }

    void CheckBelts() {
        for (const ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) {
            ReportIf(belt->m_moveAnimator1->IsRunning() || belt->m_moveAnimator2->IsRunning(), *belt->m_Board,
                     "its belt is still running");
            ReportIf(belt->m_Board->CoveyerItem.Get() != nullptr, *belt->m_Board, "a piece is still parked");
        }
    }

    void CheckForStrays() {
        const Node& field = *m_match.m_gameField;
        for (int i = 0; i < field.ChildCount(); ++i) {
            // Inactive children are passed over. If two active pieces name the same cell, the one
            // that the cell does not hold is the stray; the walk over the cells would miss it.
            const Item* piece = field.Child(i).IsActive() ? field.Child(i).Get<Item>() : nullptr;
            if (!piece || (piece->m_Board && piece->m_Board->m_item == piece)) continue;
            m_found.push_back(fmt::format("a stray {} piece is on the field", EnumName(piece->m_ItemType)));
        }
    }

    const MatchManager& m_match = *MatchManager::Instance();
    std::vector<std::string> m_found;
};

}  // namespace

std::vector<std::string> FindViolations() {
    return Inspection().Run();
}

std::vector<std::string> FindLastingViolations(Driver& game) {
    constexpr int kStepsBetweenLooks = 6;
    std::vector<std::string> found = FindViolations();
    // The first look costs no frames, so a board in order is left as it was. At 60 steps a second
    // the limit would be 90 steps, which makes up to 15 further looks, 6 steps apart.
    for (int step = 0; !found.empty() && step < kSecondsToRest * engine::kStepsPerSecond; step += kStepsBetweenLooks) {
        game.Frames(kStepsBetweenLooks);
        // A shot that was crossing empty cells when the turn closed has opened it again.
        if (MatchManager::Instance()->m_StepType == StepType::Matching) return {};
        found = FindViolations();
    }
    // What the last look found, which may include faults that the first did not show.
    return found;
}

void ExpectNoViolations(Driver& game) {
    // This may run the game on, so the board can be some steps further along afterwards.
    const std::vector<std::string> found = FindLastingViolations(game);
    if (!found.empty()) throw Violation(fmt::format("{}", fmt::join(found, "; ")));
}

}  // namespace playtest
