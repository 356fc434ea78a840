#pragma once

#include <vector>

#include "match/MatchTypes.h"
#include "match/steps/BaseStep.h"

class Board;
class JellyMon;

/// The cascade: in every step pieces fall, the cells that have changed are searched for matches, and these burst, each
/// leaving the special piece that its shape earns. It hands over when nothing falls or bursts any more.
class MatchingStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Process() override;

    /// Marks the matches through the cells that wait for a check, larger shapes first; `bBurst` also bursts them.
    void CheckMatchCondition(const std::vector<Board*>& boards, bool bBurst);

    /// A match has been marked since the combo was last counted.
    static inline bool MatchBrust = false;
    /// How often the board has settled in this stage.
    static inline int MatchCount = 0;

private:
    void Drop();
    void CloseTurn();
    void MarkMatch();

    // Shapes (MatchingStepShapes.cpp)

    /// Whether the runs and the square through `bd` have the shape that `type` stands for. If so, `list_x` becomes the
    /// whole match.
    bool SpecailItemCondition(Board* bd, ItemType type);
    bool IsCorner(const Board& bd) const;
    void JoinMatch(Board* bd);
    void SetSpecailItem(Board* bd, ItemType type);
    /// The cell of the match that receives its special piece; null when none can.
    Board* FindReceiver(Board* bd) const;
    /// Lets the pieces of the match fly into its hungry jelly monster, or else together at `bd`, which is null for a
    /// plain match.
    void SetSpecialEffect(Board* bd);
    /// The match's first jelly monster, unless that is full.
    JellyMon* FindEater() const;
    void Feed(JellyMon& monster, Board* bd);
    /// Recolours jelly monsters that make a match among themselves, which would never burst.
    void SetJellyMonCheck();

    // The other cells of the row, the column and the square through the cell under test.
    std::vector<Board*> list_x;
    std::vector<Board*> list_y;
    std::vector<Board*> list_2x2;
};
