#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class Board;
class EffectManager;
class Item;
class MatchManager;
class Panel;
class RainbowItem;
struct SwappedPiece;

/// Runs what special pieces, their combinations, the cake, the jelly monster and the boosters do to the board. An
/// ability only hits cells; the pieces and layers that it hits score and report for themselves.
///
/// An ability takes its first step inside the call and runs to its end, unless the stage is stopped. It calls its
/// `complete` exactly once, and goes on without a piece that has gone back to the pool meanwhile. Each topic below has
/// a source file of its own.
class AbilityManager final : public Component, public Published<AbilityManager> {
public:
    static constexpr float SerialBrustDelay = 0.06f;  ///< Seconds between two cells of a shot.
    static constexpr float RoundBrustDelay = 0.1f;    ///< Seconds between two rings of a blast.

    void OnStart() override;

    /// Jitters the pictures of all pieces for six frames, by up to `power` world units.
    void Shake(float power);
    /// Swaps as many random pairs as the list has elements.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int a = RulesRandom().Range(0, count);
            const int b = RulesRandom().Range(0, count);
            std::swap(list[a], list[b]);
        }
    }

    // Line shots. They leave `board` itself alone.

    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    /// Bursts `board`, which may be null, and the cells beyond it, until the edge, a spiral or a surprise tree.
    Routine Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam);
    /// The same; with `noWaitOne` the second cell follows the first after a single frame.
    Routine BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne);

    // Blasts

    /// `range` rings and four tips in the colour of `item`. With `effect` the piece blinks a warning first.
    void Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete);
    void Ability_BonusCross(Board* board, Action complete);
    void Ability_BonusBomb(Board* board, int range, Action complete);
    /// Sweeps the whole board from the cake whose top left cell is `board`. `complete` removes the cake.
    void Ability_CakePanel(Board* board, Action complete);
    /// Clears the cell that a jelly monster lands on, and the rings around it. `complete` puts the monster there.
    void Ability_JellyMon(Board* board, int range, Action complete);

    // Butterfly and ghost

    /// Sends a new butterfly from `bd` to the cell that helps the goals most. There it fires the line, cross or bomb
    /// that `combine` names. Without a target nothing flies.
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine, ColorType combinecolor);
    /// Turns up to three plain pieces into bombs. With `iscombine` it also bursts the piece it was swapped with.
    void Ability_Ghost(Board* board, Action complete, bool iscombine);

    // Their targets

    /// Null when nothing can be hit. `isJam`: the butterfly starts from jam.
    Board* GetFlyTargetBoard(bool isJam) const;
    /// Appends the cells in which a hit would serve a goal of that kind.
    void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) const;
    /// Appends the cells of the quarters that are left of a cake.
    static void GetRemainCakeBoard(const Panel* CakePanel_A, std::vector<Board*>& list);
    static bool IsMissionTargetBoard(const Board* board);
    /// A random cell with a plain piece at rest; null when there is none.
    Board* GetGhostTargetBoard() const;

    // Boosters. The caller starts the routine, which does all its work in one step, as soon as no swap is sliding.

    Routine Hammer(Board* board, Action complete = {});
    Routine CrossBomb(Board* board, Action complete = {});
    Routine ColorThunder(Board* board, Action complete = {});

    // Combinations of `Item::Swap_A` and `Item::Swap_B`. They go off in the cell of the latter, where both are seen.
    // `complete` ends the piece that accepted the combination; the ability ends its partner.

    void Ability_LineLine(ColorType color, Action complete);
    void Ability_CrossLine(ColorType color, Action complete);
    void Ability_BombLine(ColorType color, Action complete);
    void Ability_BombCross(ColorType color, Action complete);
    void Ability_BombBomb(Board* board, int range, Action complete);

    // Butterfly combinations

    void Ability_LineXButterfly(Action complete);
    void Ability_LineYButterfly(Action complete);
    void Ability_CrossButterfly(Action complete);
    void Ability_BombButterfly(Action complete);
    void Ability_ButterflyButterfly(ColorType color, Action complete);

    // The rainbow's strike at one colour. `board` is the rainbow's cell.

    void Ability_Rainbow(Board* board, Action complete);
    void Ability_RainbowNormal(Board* board, Action complete);

    // Rainbow combinations

    void Ability_RainbowButterfly(Board* board, Action complete);
    void Ability_RainbowLine(Board* board, Action complete);
    void Ability_RainbowCross(Board* board, Action complete);
    void Ability_RainbowBomb(Board* board, Action complete);
    void Ability_RainbowRainbow(Board* board, Action complete);

private:
    static constexpr float kBoltRange = 0.4f;  ///< World units that lightning strays from the straight line.
    /// Between two cells of a diagonal shot, which covers distance as fast as a straight one.
    static constexpr float kDiagonalDelay = 0.08485281f;

    struct Flight;
    struct Conversion;

    /// `None` for an empty cell.
    static ColorType PieceColor(const Board& cell);
    void ResumeMatching();
    static void BurstCell(Board& cell);
    /// With jam on each while `source` has it.
    static void BurstCells(const std::vector<Board*>& cells, const Board& source);
    /// Bursts rings 1 to `range`, and waits after each.
    static Routine BurstRings(Board* centre, int range);
    Routine Co_Shake(float power);
    /// The sound of an explosion, and a shake of that power.
    void Boom(float power);
    /// Something heavy lands on the cell.
    void Impact(const Board& cell);
    void Blink(const Item* item, float seconds);
    /// A bolt of lightning from where `start` is now to where `end` is now. It goes from sight when `onLanded` runs,
    /// so that must not be empty.
    void Bolt(Node& start, Node& end, float seconds, Action onLanded);
    /// Draws a piece in front of the others.
    static void MoveForward(Item& item, float distance);

    void Shoot(Board& from, std::initializer_list<SQR_DIR> directions, float delay);
    /// Fires the shots of a line or cross piece; nothing for another type.
    void FireLine(ItemType type, Board* board, ColorType color);

    Routine Co_Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete);
    Routine Co_Ability_BonusBomb(Board* board, Action complete);
    Routine Co_Ability_CakePanel(Board* board, Action complete);
    Routine Co_Ability_JellyMon(Board* board, int range, Action complete);

    void Land(const Flight& flight);
    Routine Co_Ability_Ghost(Board* board, Action complete, bool iscombine);

    Routine BeginBooster(Board* board);

    // A pair's wind-up. Only the last may be given a piece that has gone.
    static void CombineEffect(Item* itemA, Item* itemB);
    void StartCombineEffect(Item* itemA, Item* itemB, float size, float dist, int effectCount);
    static void EndCombineEffect(Item* itemA, Item* itemB);

    Routine Co_Ability_LineLine(ColorType color, Action complete);
    Routine Co_Ability_CrossLine(ColorType color, Action complete);
    Routine Co_WideShots(bool isDiagonal, Action complete);
    Routine Co_Ability_BombBomb(int range, Action complete);

    Routine WindUpForFlight(Handle<Item> itemA, Handle<Item> itemB);
    Routine Co_CarryByButterfly(ItemType special, Action complete);
    Routine Co_Ability_ButterflyButterfly(Action complete);

    /// Whether the rainbow's bolts and the colour thunder can reach a piece of that colour in the cell.
    static bool CanStrike(const Board& cell, ColorType color);
    Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, bool isJam, Action complete);
    Routine RainBowColorBrustEffect(std::vector<Board*> targets, Board* startBoard, float delay);
    /// Lift a rainbow and shrink it away. Both go through their motions without a piece that has gone.
    static void StartRainBowEffect(RainbowItem* item);
    void EndRainBowEffect(RainbowItem* item, Action complete);

    Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type, Action complete);
    Routine RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard,
                                     std::shared_ptr<const Conversion> conversion);
    static void RainbowChangeEffectArrived(Board* targetBoard, const Conversion& conversion);
    void FirePartner(const SwappedPiece& partner, Board* centre);
    Routine Co_Ability_RainbowRainbow(Action complete);

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
};
