#pragma once

#include <array>
#include <vector>

#include "frame/Engine.h"
#include "match/GoalKinds.h"
#include "match/MatchStates.h"
#include "match/Stage.h"

class Board;
class Item;
class MatchManager;
class UI_ThreeMatch;

/// Counts a stage's goals and moves, and says when it is won or lost. Every goal has two counts: the one that decides
/// drops when a piece or layer reports, the one on display when its icon has flown there.
class MissionManager final : public Component, public Published<MissionManager> {
public:
    enum class MoveAddType { None = 0, Continue = 1 };
    static constexpr int MaxMissionCount = kGoalsCounted;

    void OnStart() override;

    // Goals

    /// Takes the goals of a stage that is starting. Goals that count layers or placed pieces get their counts from the
    /// board, in the record too.
    void MissionSetting(Stage& stage);
    /// One unit of a goal was collected; its icon starts at `target`.
    void MissionApply(Node& target, MissionType type, MissionKind kind);
    void MissionApply_Stele(Node& target, MissionType type, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    /// 0 for a kind that the stage does not ask for.
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    bool CheckMissionClear() const;
    /// Also notes the reason in `m_FailType`.
    bool CheckMissionFail();
    void MissionFailAnimation(Action complete);
    /// The next icon of each goal is the first of its flock again.
    void SequenceInit() { oder_speed.fill(0); }

    // Moves

    void MoveLimitInit();
    /// Spends a move.
    void MoveLimitApply();
    /// Only shows the number.
    void ApplyOfBonusTime(int remainmove);
    /// Counts moves in one by one. `endAction` is dropped if the stage ends first.
    void MoveAddCnt(MoveAddType type, int add, Action endAction);
    /// Grants an accepted offer and plays on.
    void ContinueBonus(GameContinueType continueType);

    // Food

    /// Lets a food piece fall into the empty cell if one is due. `istop` is false for a creator's cell.
    bool CreatFoodItem(Board* bd, bool istop);
    void CreatFoodItemApply(ItemType type);
    /// A move has been spent.
    void MissionInterval();

    MatchManager* Matchmgr = nullptr;
    UI_ThreeMatch* MatchUI = nullptr;
    Stage* m_stage = nullptr;

    std::vector<MissionInfo> List_MsInfo_PC;    ///< What is still needed.
    std::vector<MissionInfo> List_MsInfo_UI;    ///< What is on display, in the same order.
    std::vector<MissionInfo> List_MsInfo_Food;  ///< The food that may still appear.

    bool IsTimeBombOver = false;
    Handle<Item> TimeBombOver;  ///< The bomb that ran out.
    FailType m_FailType = FailType::None;
    int Jam_RemainCnt = 0;  ///< The cells that jam could cover when the stage began.

private:
    /// Whether the stage has switched that family of goals on.
    bool IsCounted(MissionType type) const;
    void CountGoalsOnBoard();
    void FoodSetting();
    /// The slot of the first unmet goal of that kind, less one unit; -1 when there is none.
    int Collect(MissionKind kind);
    void ShowCollected(int slot);
    int NextInSequence(int slot);
    Routine Co_MissionFailAnimation(Action complete);
    Routine Co_MoveAddCnt(int add, Action endAction);

    std::array<int, MaxMissionCount> oder_speed{};  ///< By slot, the place of the next icon in its flock.
    std::vector<int> fool_indexlist;
    bool food_Spawn = false;  ///< Food has appeared since the last move.
    int food_Interval = 0;    ///< Moves since food last appeared.
    int food_SpawnCnt = 0;    ///< Food pieces since the last move.
};
