#pragma once

#include "playtest/BoardView.h"

namespace playtest {

/// What things are worth to a player who wants to meet the goals of the board in view. The unit is about one piece of a
/// colour that a goal asks for.
class Priorities {
public:
    explicit Priorities(const BoardView& view);

    /// One unit of a goal; 0 for a kind that is not needed.
    float OfGoal(MissionKind kind) const { return m_goals[static_cast<int>(kind)]; }
    float OfBursting(const SeenPiece& piece) const;
    /// A hit on the cell's top layer.
    float OfHitting(int cell) const { return m_hits[cell]; }
    /// Any burst in that cell, for the fresh pieces that it brings to where they may help.
    float OfStirring(int cell) const { return m_stirs[cell]; }
    /// Having a special piece on the board for later.
    float OfKeeping(ItemType special) const;
    /// The goal that a combination of the two special pieces counts for.
    float OfCombining(ItemType a, ItemType b) const;
    /// Food getting from one cell to another; negative when that leads away from the exits.
    float OfCarrying(const SeenPiece& food, int from, int to) const;

private:
    void WeighGoals();
    void MeasureWaysOut();
    void WeighLayers();
    void WeighWaysOfFood();
    void WeighStirring();

    const BoardView& m_view;
    std::array<float, static_cast<int>(MissionKind::Stele) + 1> m_goals{};
    PerCell<float> m_hits{};
    PerCell<float> m_stirs{};
    PerCell<int> m_wayOut{};  ///< The effort of bringing food from there to an exit, in cells fallen.
    float m_key = 0;
};

}  // namespace playtest
