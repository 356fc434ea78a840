#pragma once

#include <vector>

#include "frame/data/JsonFwd.h"
#include "match/MatchTypes.h"

/// What a mystery piece can become: the columns of MysteryData.
enum class MysteryItemType {
    Normal = 0,
    Line = 1,
    Bomb = 2,
    XLine = 3,
    Rainbow = 4,
    Normal_Ice = 5,
    Line_Ice = 6,
    Bomb_Ice = 7,
    XLine_Ice = 8,
    Rainbow_Ice = 9,
    Bread1 = 10,
    Bread2 = 11,
    Bread3 = 12,
    Bread4 = 13,
    Bread5 = 14,
    IceCream = 15,
    JellyBear = 16,
    Spiral = 17,
    TimeBomb = 18,
    Normal_Lolly = 19,
    Chameleon = 20,
    Butterfly = 21,
    Last = 22  ///< The number of columns.
};

/// What a surprise tree can hand out: the columns of S_TreeData.
enum class S_TreeItemType {
    Normal = 0,
    Line_X = 1,
    Line_Y = 2,
    Line_C = 3,
    Bomb = 4,
    Rainbow = 5,
    Donut = 6,
    Spiral = 7,
    JellyBear = 8,
    TimeBomb = 9,
    Mystery = 10,
    Chameleon = 11,
    JellyMon = 12,
    Ghost = 13,
    Key = 14,
    Last = 15  ///< The number of columns.
};

/// The weights by which a mystery piece draws its outcome, a row for each MysterySettingType.
struct MysteryData {
    static constexpr int kRows = 10;
    static constexpr int kColumns = static_cast<int>(MysteryItemType::Last);

    std::vector<std::vector<int>> List_Prob = std::vector(kRows, std::vector(kColumns, 0));
    std::vector<int> total;          ///< The sum of each row.
    std::vector<int> totalonlyItem;  ///< The same without the outcomes that add a layer.

    /// Fills the sums; call it once after loading.
    void InitTotal();

    /// `piecesOnly` leaves out the outcomes that add a layer. A row that is missing or has no weight gives `Normal`.
    MysteryItemType Draw(MysterySettingType setting, bool piecesOnly) const;

    /// Whether the outcome puts a layer on its cell, which a belt cell cannot take.
    static bool AddsLayer(MysteryItemType outcome);

    void MapFields(json::Mapper& map);
};

/// The weights by which a surprise tree draws its piece, a row for each S_TreeSettingType.
struct S_TreeData {
    static constexpr int kRows = 5;
    static constexpr int kColumns = static_cast<int>(S_TreeItemType::Last);

    std::vector<std::vector<int>> List_Prob = std::vector(kRows, std::vector(kColumns, 0));
    std::vector<int> total;  ///< The sum of each row.

    /// Fills the sums; call it once after loading.
    void InitTotal();

    /// A row that is missing or has no weight gives `Normal`.
    S_TreeItemType Draw(S_TreeSettingType setting) const;

    void MapFields(json::Mapper& map);
};
