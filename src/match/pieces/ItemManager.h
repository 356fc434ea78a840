#pragma once

#include <optional>
#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"
#include "match/OutcomeTables.h"

class Board;
class Item;
class MatchManager;

/// The template of one type of piece.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    const Template* m_ItemObj = nullptr;
};

/// The piece factory. It hands out pooled pieces, holds the tuning of their falls, and keeps the six families that
/// stages sprinkle into the refill within their budgets.
class ItemManager final : public Component, public Published<ItemManager> {
public:
    /// How much pieces stretch as they fall and squash as they land.
    enum class ItemHardness { HARD = 0, NORMAL = 1, SOFT = 2 };

    void OnCreate() override;
    /// At the start of a stage.
    void Init();

    /// A pooled piece under the field, still to be initialised and placed; null for a type without a template.
    Item* CreateItem(ItemType type);
    /// The tint of a colour; a random one for `None`, white for `Rnd`.
    Color GetColor(ColorType color) const;

    // Whether a piece of the family may spawn into `bd`. Yes counts as a spawn, so the caller must make the piece.
    // `istop` is false for a creator, which the spawn lines do not bind.
    bool IsCreateSpiral(const Board* bd, bool istop);
    bool IsCreateDonut(const Board* bd);
    bool IsCreateTimeBomb(const Board* bd, bool istop);
    bool IsCreateMystery(const Board* bd);
    bool IsCreateChameleon(const Board* bd);
    bool IsCreateKey(const Board* bd, bool istop);

    // Once for every move made.
    void Donut_IntervalApply();
    void Spiral_IntervalApply();
    void TimeBomb_IntervalApply();
    void Mystery_IntervalApply();
    void Chameleon_IntervalApply();
    void Key_IntervalApply();

    // Set by the scene

    std::vector<ItemObj> List_Item;
    std::vector<Color> m_itemColor;  ///< `RED` to `ORANGE`.
    float CreateStartSpeed = 7.4f;   ///< World units a second, of a spawned piece.
    float ExistStartSpeed = 0.6f;    ///< The same of a piece that was at rest.
    float CreateAccel = 0.04f;       ///< Per frame.
    float ExistAccel = 0.07f;
    float MaxSpeed = 16;
    bool AccelSpeed = false;  ///< Acceleration goes on growing after the first cell of a fall.
    ItemHardness Hardness = ItemHardness::NORMAL;
    bool DropMoving = false;          ///< Pieces rebound when they land.
    engine::Curve m_DropMovingCurve;  ///< The ease of that rebound.
    bool Shadow = false;              ///< Flying pieces have shadows.

    MatchManager* MatchMgr = nullptr;
    /// Loaded by the first `Init`.
    std::optional<MysteryData> m_MysteryData;
    std::optional<S_TreeData> m_S_TreeData;

    // For each family: the moves since it last spawned, how many it has spawned since the count began, and whether it
    // has spawned since the last move.
    int Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_Interval = 0, Key_SpawnCnt = 0;
    bool Spiral_Create = false, Donut_Create = false, TimeBomb_Create = false;
    bool Mystery_Create = false, Chameleon_Create = false, Key_Create = false;
};
