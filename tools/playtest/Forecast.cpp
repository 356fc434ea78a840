/*
 * Scores one legal move by playing it out on a private copy of the pieces. A leap, a combination
 * or a plain exchange starts it; hits then clear pieces and fire their abilities, which hit
 * further cells in turn, and per-cell flags end that recursion. Nothing falls meanwhile: burst
 * pieces stay in the copy and are only marked. A last pass works out from those marks where food
 * and special pieces would come to lie, and adds what that is worth.
 */
#include "playtest/Forecast.h"

#include <algorithm>
#include <span>
#include <utility>

namespace playtest {
namespace {

using enum ItemType;

constexpr int kCells = MatchDefine::kCellCount;
constexpr Point kRow[] = {{1, 0}, {-1, 0}};
constexpr Point kColumn[] = {{0, 1}, {0, -1}};
constexpr Point kDiagonals[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

/// Stands for the abilities whose targets are drawn by lot.
constexpr float kLuckyBlast = 8;
/// Of a piece that a jelly monster eats.
constexpr float kMeal = 0.4f;
/// The share of a special piece's worth for later that is lost by firing it. Not all, since it may never match again.
constexpr float kSpent = 0.6f;

/// Plays one move out on a copy of the pieces, adding up what it achieves.
class Rehearsal {
public:
    Rehearsal(const BoardView& view, const Priorities& priorities)
        : m_view(view), m_priorities(priorities), m_pieces(view.pieces) {}

    // Callable on a temporary only, as one move uses up the pieces and the flags. Food and pairs
    // are weighed last, because Landing needs the final set of cleared cells.
    float Play(const Move& move) && {
        if (move.isLeap) {
            Blast(move.to, 1, HasJam(move.from));
        } else if (Combine(m_pieces[move.from], m_pieces[move.to])) {
            FireCombination(move);
        } else {
            Exchange(move);
        }
        WeighFood();
        WeighPairs();
        return m_worth;
    }

private:
    bool HasJam(int cell) const { return m_view.ground[cell].hasJam || m_isJammed[cell]; }

    // Moves

    void Exchange(const Move& move) {
        std::swap(m_pieces[move.from], m_pieces[move.to]);
        const std::pair<int, Shape> matches[] = {{move.from, FindShape(m_view, m_pieces, move.from)},
                                                 {move.to, FindShape(m_view, m_pieces, move.to)}};
        for (const auto& [cell, shape] : matches) {
            if (m_pieces[cell].IsFood()) {
                // The sum of both cells less this one is the other cell: for a swap of 12 and 13,
                // cell 13 gives 25 - 13 = 12, where the food came from.
                m_worth += m_priorities.OfCarrying(m_pieces[cell], move.from + move.to - cell, cell);
            }
            const bool jam = std::ranges::any_of(shape.cells, [this](int member) { return HasJam(member); });
            for (const int member : shape.cells) {
                if (m_pieces[member].type == JellyMon) m_worth += kMeal * shape.cells.size();
                Hit(member, jam);
            }
        }
        for (const auto& [cell, shape] : matches) {
            // New pieces are set down only after both matches have burst. Taking back the cleared
            // mark makes Landing treat the cell as filled and lets WeighPairs count the new piece.
            if (shape.makes == None) continue;
            m_worth += m_priorities.OfKeeping(shape.makes);
            m_pieces[cell].type = shape.makes;
            m_isCleared[cell] = false;
        }
    }

    void FireCombination(const Move& move) {
        const auto rank = [](const SeenPiece& piece) {
            return piece.IsSpecial() || piece.type == Ghost ? piece.type : None;
        };
        // The order of the ItemType enumerators decides which piece is the stronger, and the chain
        // of cases below leans on that order.
        const auto [weaker, stronger] = std::ranges::minmax({m_pieces[move.from], m_pieces[move.to]}, {}, rank);
        const int centre = move.to;
        const bool jam = HasJam(centre);
        if (stronger.type == Ghost) {
            Hit(move.from, false);
            Hit(move.to, false);
            return;
        }

        m_worth += m_priorities.OfCombining(stronger.type, weaker.type);
        for (const int cell : {move.from, move.to}) {
            // Marked as hit first, so that later shots cannot make the two fire their own
            // abilities on top of the joint one.
            m_isHit[cell] = true;
            Clear(cell);
        }
        if (weaker.type == Rainbow) {
            Blast(centre, MatchDefine::MaxX, jam);
        } else if (stronger.type == Rainbow) {
            Strike(weaker.color, weaker.IsSpecial() ? weaker.type : None, jam);
        } else if (stronger.type == Butterfly) {
            for (int flight = 0; flight < 3; ++flight) Fly(None, jam);
        } else if (weaker.type == Butterfly) {
            Fly(stronger.type, jam);
        } else if (weaker.type == Bomb) {
            Blast(centre, 3, jam);
        } else if (stronger.type == Bomb) {
            // With a straight line, the four neighbours shoot along both axes, which sweeps three
            // rows and three columns. With a diagonal one they shoot aslant, and the centre adds
            // its own diagonals.
            for (const Point side : kSides) {
                const int beside = Shifted(centre, side);
                if (beside == kNowhere) continue;
                Hit(beside, jam);
                Shoot(beside, weaker.IsLine() ? kSides : kDiagonals, jam);
            }
            if (!weaker.IsLine()) Shoot(centre, kDiagonals, jam);
        } else {
            Shoot(centre, kSides, jam);
            if (stronger.type == Line_C) Shoot(centre, kDiagonals, jam);
        }
    }

    // Abilities

    void Fire(ItemType type, int cell, bool jam) {
        switch (type) {
            case Line_X: return Shoot(cell, kRow, jam);
            case Line_Y: return Shoot(cell, kColumn, jam);
            case Line_C: return Shoot(cell, kDiagonals, jam);
            case Butterfly: return Fly(None, jam);
            case Bomb:
                Blast(cell, 1, jam);
                for (const Point side : kSides) Hit(Shifted(cell, {2 * side.x, 2 * side.y}), jam);
                return;
            case Rainbow: m_worth += kLuckyBlast; return;
            case Ghost: m_worth += 2 * kLuckyBlast; return;
            default: return;
        }
    }

    void Shoot(int start, std::span<const Point> ways, bool startsOnJam) {
        for (const Point way : ways) {
            // Each way starts afresh, so that jam picked up on one side does not leak to another.
            // Within a way, the cells beyond a jammed one receive jam.
            bool jam = startsOnJam;
            for (int cell = Shifted(start, way); cell != kNowhere; cell = Shifted(cell, way)) {
                Hit(cell, jam);
                if (m_pieces[cell].type == Spiral || m_view.ground[cell].stopsShots) break;
                jam = jam || HasJam(cell);
            }
        }
    }

    void Blast(int centre, int range, bool jam) {
        for (int y = -range; y <= range; ++y) {
            for (int x = -range; x <= range; ++x) Hit(Shifted(centre, {x, y}), jam);
        }
    }

    /// Bursts every piece of the colour, the plain ones as pieces of the type `convertsTo`.
    void Strike(ColorType color, ItemType convertsTo, bool jam) {
        for (int cell = 0; cell < kCells; ++cell) {
            // The hit flag is read anew for each cell, since a piece converted earlier in this
            // loop may have reached it already. Such a cell is not converted.
            if (m_pieces[cell].color != color || m_isHit[cell]) continue;
            Hit(cell, jam);
            if (m_pieces[cell].type == Normal) Fire(convertsTo, cell, jam);
        }
    }

    /// A butterfly seeks out the goals by itself.
    void Fly(ItemType carries, bool jam) {
        int target = kNowhere;
        float best = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const SeenPiece& piece = m_pieces[cell];
            // Whether it picks the one time bomb that is about to go off is not to be relied on.
            const float worth = m_priorities.OfHitting(cell) + std::min(m_priorities.OfBursting(piece), kLuckyBlast);
            // Cells worth nothing are never chosen, and of equals the lowest index wins. Marking
            // the target as hit below sends the next of three flights elsewhere.
            if (m_isHit[cell] || worth <= best) continue;
            best = worth;
            target = cell;
        }
        m_worth += best;
        if (target == kNowhere) return;
        m_isHit[target] = true;
        Fire(carries, target, jam);
    }

    // Cells

    void Hit(int cell, bool jam) {
        if (cell == kNowhere) return;
        const SeenGround& ground = m_view.ground[cell];
        // Jam comes before the hit check, because a cell that was hit earlier without jam can
        // still be covered by a later shot. It is paid once per cell.
        if (jam && ground.takesJam && !std::exchange(m_isJammed[cell], true)) {
            m_worth += m_priorities.OfGoal(MissionKind::Jam);
        }
        // This mark bounds the chain reaction: a cell gets past this point once at most, so two
        // bombs in reach of each other cannot fire for ever.
        if (std::exchange(m_isHit[cell], true)) return;
        if (!m_pieces[cell].bursts || !ground.letsBurst) return HitLayer(cell);
        Clear(cell);
        Fire(m_pieces[cell].type, cell, HasJam(cell));
    }

    void HitLayer(int cell) {
        if (!std::exchange(m_isLayerHit[cell], true)) m_worth += m_priorities.OfHitting(cell);
    }

    void Clear(int cell) {
        const SeenPiece& piece = m_pieces[cell];
        if (!piece.bursts || std::exchange(m_isCleared[cell], true)) return;
        m_worth += m_priorities.OfBursting(piece) + m_priorities.OfStirring(cell);
        // With a kept worth of 5, firing the piece costs 0.6 * 5 = 3, set against whatever its
        // ability then achieves.
        if (piece.IsSpecial()) m_worth -= kSpent * m_priorities.OfKeeping(piece.type);
        // Such a piece shields the layer under it, and passes no burst on.
        if (piece.burstsWithNeighbours) return;
        HitLayer(cell);
        for (const Point side : kSides) HitFromBeside(Shifted(cell, side), piece.color);
    }

    void HitFromBeside(int cell, ColorType color) {
        if (cell == kNowhere) return;
        const SeenGround& ground = m_view.ground[cell];
        // Clear goes no further for such a piece, so a burst from beside spreads by one cell, not
        // through a whole group.
        if (m_pieces[cell].burstsWithNeighbours && ground.letsBurst) return Clear(cell);
        if (ground.layers.empty()) return;
        const SeenLayer& top = ground.layers.front();
        if (top.takesHitsFromBeside && (top.color == ColorType::None || top.color == color)) HitLayer(cell);
    }

    // What is left

    /// Where the piece in that cell comes to lie when the gaps downstream of it have closed.
    int Landing(int start) const {
        int landing = start;
        int cell = start;
        // Warps may lead in a circle.
        for (int steps = 0; steps < kCells && m_view.ground[cell].letsFall; ++steps) {
            cell = m_view.ground[cell].downstream;
            if (cell == kNowhere || (m_pieces[start].IsFood() && m_view.ground[landing].isFoodExit)) break;
            // Each gap passed lets the piece sink by one: with gaps at the first and third cell
            // downstream, it lands two cells on. The landing trails the cell being looked at, so
            // its own downstream cell exists.
            if (m_isCleared[cell]) landing = m_view.ground[landing].downstream;
        }
        return landing;
    }

    void WeighFood() {
        for (int cell = 0; cell < kCells; ++cell) {
            if (!m_pieces[cell].IsFood() || m_view.ground[cell].isFoodExit) continue;
            m_worth += m_priorities.OfCarrying(m_pieces[cell], cell, Landing(cell));
        }
    }

    /// Two special pieces near each other promise a combination.
    void WeighPairs() {
        std::vector<std::pair<ItemType, int>> specials;
        float best = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            if (!m_pieces[cell].IsSpecial() || m_isCleared[cell]) continue;
            const ItemType type = m_pieces[cell].type;
            const int landing = Landing(cell);
            for (const auto& [otherType, otherLanding] : specials) {
                // Only the best pair counts. A promise of 8 is worth 8 / 3 at distance 1, 8 / 6 at
                // 2 and 8 / 11 at 3; pieces that land on the same cell are taken as neighbours.
                const int distance = std::max(Distance(landing, otherLanding), 1);
                const float promise = kLuckyBlast + m_priorities.OfCombining(type, otherType);
                best = std::max(best, promise / static_cast<float>(2 + distance * distance));
            }
            specials.emplace_back(type, landing);
        }
        // Combining them takes a further move, so on the last one the promise is void.
        if (m_view.movesLeft > 1) m_worth += best;
    }

    const BoardView& m_view;
    const Priorities& m_priorities;
    PerCell<SeenPiece> m_pieces;
    PerCell<bool> m_isHit{};
    PerCell<bool> m_isCleared{};  ///< Its piece has burst.
    // Kept apart from m_isHit, since a layer may also be struck from beside, which leaves the cell
    // open to a later hit.
    PerCell<bool> m_isLayerHit{};
    PerCell<bool> m_isJammed{};
    float m_worth = 0;
};

}  // namespace

float Forecast(const BoardView& view, const Priorities& priorities, const Move& move) {
    return Rehearsal(view, priorities).Play(move);
}

}  // namespace playtest
