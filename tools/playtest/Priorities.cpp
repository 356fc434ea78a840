/*
 * Works out once, in the constructor, what goals, layers, pieces and cells are worth on one board;
 * the public methods then look these weights up and combine them. The steps build on each other:
 * goals give the worth of layers, food on its way raises the worth of layers that block it, and
 * stirring reads the finished hits. The view is held by reference and read again by later calls,
 * so it must outlive the object.
 */
#include "playtest/Priorities.h"

#include <algorithm>
#include <utility>

namespace playtest {
namespace {

using enum MissionKind;

constexpr int kCells = MatchDefine::kCellCount;
/// Of an obstacle that no goal asks for: it is in the way all the same.
constexpr float kObstacle = 0.8f;
/// The share of a covered layer's worth that a hit on its cover has.
constexpr float kUncovering = 0.8f;
/// A swap that brings food one cell aside is as hard to come by as this many cells of falling.
constexpr int kSidestep = 5;
// Also the limit of the search in `MeasureWaysOut`: a way this long or longer is not entered.
constexpr int kNoWayOut = 99;

/// How hard one unit is to come by.
float Rarity(MissionKind kind) {
    // The ranges here depend on the order of `MissionKind`.
    if (kind <= Orange) return 1;
    if (kind >= StrawberryCake && kind <= Hamburger) return 2.5f;  // for each cell of its way
    switch (kind) {
        case Line: return 6;
        case Cross:
        case Bomb:
        case Bear: return 10;
        case Rainbow: return 16;
        case TimeBomb: return 5;
        case Stele: return 1.5f;  // for each hit on a cover
        default: return kind > Line && kind <= Rainbow_Rainbow ? 40 : 2.5f;
    }
}

MissionKind GoalOf(PanelType layer) {
    switch (layer) {
        case PanelType::Bread_Block: return Bread;
        case PanelType::Lolly_Cage: return LollyCage;
        case PanelType::Ice_Cage: return IceCage;
        case PanelType::Cracker: return Cracker;
        case PanelType::Bottle_Cage: return Bottle;
        case PanelType::S_Tree: return S_Tree;
        case PanelType::Wafer_floor: return Wafer;
        case PanelType::IceCream_Block: return IceCream;
        case PanelType::Stele_Hide:
        case PanelType::Stele: return Stele;
        default: return None;
    }
}

MissionKind GoalOf(const SeenPiece& piece) {
    switch (piece.type) {
        case ItemType::Normal: return static_cast<MissionKind>(piece.color);
        case ItemType::Line_X:
        case ItemType::Line_Y: return Line;
        case ItemType::Line_C: return Cross;
        case ItemType::Bomb: return Bomb;
        case ItemType::Rainbow: return Rainbow;
        case ItemType::Donut: return Donut;
        case ItemType::Spiral: return Spiral;
        case ItemType::JellyBear: return Bear;
        case ItemType::TimeBomb: return TimeBomb;
        default: break;
    }
    // Foods stand in the same order in both enumerations, so the third food type becomes
    // `StrawberryCake` + 2. The number has a meaning for food alone.
    const int food = static_cast<int>(piece.type) - static_cast<int>(ItemType::Misson_Food1);
    return piece.IsFood() ? static_cast<MissionKind>(static_cast<int>(StrawberryCake) + food) : None;
}

/// What a hit on the layer does besides counting for a goal.
float Nuisance(PanelType layer) {
    if (layer >= PanelType::Cake_A && layer <= PanelType::Cake_D) return 4;  // an eighth of a board-wide blast
    if (layer == PanelType::IceCream_Block) return 2;                        // it does not grow in this turn
    return layer >= PanelType::Wafer_floor ? 0 : kObstacle;
}

// `OfCombining` looks for the pair with the stronger piece first, so an entry the other way round
// would not be found.
struct CombinationGoal {
    MissionKind stronger, weaker, kind;
};

constexpr CombinationGoal kCombinationGoals[] = {
    {Line, Line, Line_Line},       {Cross, Line, Cross_Line},
    {Cross, Cross, Cross_Cross},   {Bomb, Line, Bomb_Line},
    {Bomb, Cross, Bomb_Cross},     {Bomb, Bomb, Bomb_Bomb},
    {Rainbow, Line, Rainbow_Line}, {Rainbow, Cross, Rainbow_Cross},
    {Rainbow, Bomb, Rainbow_Bomb}, {Rainbow, Rainbow, Rainbow_Rainbow},
};

}  // namespace

Priorities::Priorities(const BoardView& view) : m_view(view) {
    WeighGoals();
    WeighLayers();
    // Without food on the board the ways out stay 0.
    if (std::ranges::any_of(view.pieces, &SeenPiece::IsFood)) {
        MeasureWaysOut();
        WeighWaysOfFood();
    }
    WeighStirring();
}

void Priorities::WeighGoals() {
    const auto effort = [](const MissionInfo& goal) { return Rarity(goal.kind) * goal.count; };
    // Starts at 1, so that the division below is safe from zero when no goal is left.
    float greatest = 1;
    for (const MissionInfo& goal : m_view.goals) greatest = std::max(greatest, effort(goal));
    for (const MissionInfo& goal : m_view.goals) {
        // A goal already met keeps the weight 0.
        if (goal.count <= 0) continue;
        // The goal that lags behind comes first, and the last units of any goal are the hardest to reach.
        const float urgency = 0.5f + 0.5f * effort(goal) / greatest + 3.f / (static_cast<float>(goal.count) + 2);
        m_goals[static_cast<int>(goal.kind)] = Rarity(goal.kind) * urgency;
    }
}

void Priorities::WeighLayers() {
    for (int cell = 0; cell < kCells; ++cell) {
        const SeenGround& ground = m_view.ground[cell];
        if (ground.layers.empty()) continue;
        float share = 1;
        float worth = Nuisance(ground.layers.front().type);
        for (const SeenLayer& layer : ground.layers) {
            // The top layer counts in full and all below it at 0.8, which does not shrink further
            // with depth. Under a top layer of no use, one whose goal weighs 3 adds 2.4.
            worth += share * OfGoal(GoalOf(layer.type)) * (layer.type == PanelType::Stele ? 3 : 1);
            share = kUncovering;
        }
        if (!ground.letsBurst) worth += kUncovering * OfBursting(m_view.pieces[cell]);
        // Jam cannot come here yet, but can once the layers are gone.
        if (!ground.hasJam && !ground.takesJam && !ground.isSolid) worth += kUncovering * OfGoal(Jam);

        if (ground.layers.front().type == PanelType::Bottle_Cage) {
            m_key += worth;  // a key hits every cage
        } else if (ground.layers.front().takesHits) {
            // Cells whose top layer takes no hits stay at 0, which later steps read as nothing to
            // hit.
            m_hits[cell] = worth;
        }
    }
}

void Priorities::MeasureWaysOut() {
    for (int cell = 0; cell < kCells; ++cell) m_wayOut[cell] = m_view.ground[cell].isFoodExit ? 0 : kNoWayOut;
    // Repeats until a pass shortens no way; `std::exchange` reads the flag and clears it for the
    // new pass. It ends because ways only shrink and never fall below 0. A cell three falls above
    // an exit gets 3, and one beside a cell with 2 gets at most 2 + 5 = 7.
    for (bool isShorter = true; std::exchange(isShorter, false);) {
        for (int cell = kCells - 1; cell >= 0; --cell) {
            const auto tryStep = [&](int next, int effort) {
                // `kNowhere` must be ruled out first, as it is no index.
                if (next == kNowhere || m_wayOut[next] + effort >= m_wayOut[cell]) return;
                m_wayOut[cell] = m_wayOut[next] + effort;
                isShorter = true;
            };
            // A solid cell keeps its starting value, so no way leads through it unless it is an
            // exit itself.
            if (m_view.ground[cell].isSolid) continue;
            tryStep(m_view.ground[cell].downstream, 1);
            for (const Point side : kSides) tryStep(Shifted(cell, side), kSidestep);
        }
    }
}

void Priorities::WeighWaysOfFood() {
    for (int start = 0; start < kCells; ++start) {
        if (!m_view.pieces[start].IsFood()) continue;
        const float worth = OfGoal(GoalOf(m_view.pieces[start]));
        for (int cell = start;;) {
            // A layer that stops the food gains the food's worth, provided that a hit there does
            // something.
            if (!m_view.ground[cell].letsFall && m_hits[cell] > 0) m_hits[cell] += worth;
            const int next = m_view.ground[cell].downstream;
            // The way must get shorter with each step, which also ends the walk where the streams
            // run in a ring.
            if (next == kNowhere || m_wayOut[next] >= m_wayOut[cell]) break;
            cell = next;
        }
    }
}

void Priorities::WeighStirring() {
    constexpr float kPerFallingPiece = 0.02f;
    constexpr float kBesideTarget = 0.06f;
    constexpr int kLongestFall = MatchDefine::MaxY;

    PerCell<float> nearest{};
    for (int cell = 0; cell < kCells; ++cell) {
        const SeenGround& ground = m_view.ground[cell];
        // The more pieces fall after a burst, the likelier a cascade.
        int below = ground.downstream;
        // The limit on steps ends the walk in a ring of streams. A cell with five others upstream
        // within that reach gathers 5 * 0.02 = 0.1.
        for (int steps = 0; below != kNowhere && steps < kLongestFall; ++steps) {
            m_stirs[below] += kPerFallingPiece;
            below = m_view.ground[below].downstream;
        }

        const SeenPiece& piece = m_view.pieces[cell];
        const bool isWanted = piece.type != ItemType::Normal && !piece.IsSpecial();
        const float worth = m_hits[cell] + (isWanted ? OfBursting(piece) : 0) + (ground.takesJam ? OfGoal(Jam) : 0);
        // A mere obstacle is no target, so its worth alone does not start this loop.
        for (int other = 0; worth > kObstacle && other < kCells; ++other) {
            // The best target counts, not the sum of them. A worth of 5 at distance 2 gives 0.06 *
            // 5 / 2 = 0.15; the cell itself counts as distance 1.
            nearest[other] = std::max(nearest[other], kBesideTarget * worth / std::max(Distance(cell, other), 1));
        }
    }
    for (int cell = 0; cell < kCells; ++cell) m_stirs[cell] += nearest[cell];
}

float Priorities::OfBursting(const SeenPiece& piece) const {
    if (!piece.bursts) return 0;
    const float goal = OfGoal(GoalOf(piece));
    // A key is worth all the bottle cages together, as summed up in `WeighLayers`.
    if (piece.type == ItemType::Key) return m_key;
    // Counts when the bomb can run out within the moves left. The worth climbs steeply: 12 above
    // the goal at a countdown of 5, 252 above it at 1.
    if (piece.type == ItemType::TimeBomb && piece.countdown <= m_view.movesLeft) {
        const auto moves = static_cast<float>(std::max(piece.countdown, 1));
        return goal + 2 + 250 / (moves * moves);
    }
    return piece.burstsWithNeighbours ? goal + kObstacle / 2 : goal;
}

float Priorities::OfKeeping(ItemType special) const {
    // On the last move there is no later for which to keep a piece.
    if (m_view.movesLeft <= 1) return 0;
    const MissionKind kind = GoalOf(SeenPiece{.type = special});
    const float power = kind == Rainbow ? 10 : kind == Bomb ? 5 : kind == None ? 3 : 4;
    float forGoals = OfGoal(kind) / 2;
    for (const CombinationGoal& goal : kCombinationGoals) {
        // Half of the piece's own goal or a quarter of the best combination with it, whichever is
        // more. With 4 for a line and 12 for a cross with a line, that is max(2, 3) = 3.
        if (goal.stronger == kind || goal.weaker == kind) forGoals = std::max(forGoals, OfGoal(goal.kind) / 4);
    }
    return power + forGoals;
}

float Priorities::OfCombining(ItemType a, ItemType b) const {
    // Sorting by `ItemType` makes the order of the arguments irrelevant.
    const MissionKind stronger = GoalOf(SeenPiece{.type = std::max(a, b)});
    const MissionKind weaker = GoalOf(SeenPiece{.type = std::min(a, b)});
    for (const CombinationGoal& goal : kCombinationGoals) {
        if (goal.stronger == stronger && goal.weaker == weaker) return OfGoal(goal.kind);
    }
    return 0;
}

float Priorities::OfCarrying(const SeenPiece& food, int from, int to) const {
    constexpr int kDelivery = 2;
    // From a way of 7 to one of 2 counts five times the food's worth. A last step from 1 onto an
    // exit counts three times, 1 for the step and 2 for the delivery.
    return OfGoal(GoalOf(food)) * (m_wayOut[from] - m_wayOut[to] + (m_view.ground[to].isFoodExit ? kDelivery : 0));
}

}  // namespace playtest
