#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/data/JsonFwd.h"
#include "match/MatchTypes.h"

/// One layer of a cell, as a stage file has it.
struct PanelData {
    PanelType paneltype{};
    int defence = 0;      ///< Hit points; the colour of a cracker or ring; the size of a stele, at its anchor.
    int value = 0;        ///< Pairs the ends of a warp; for a stele, the index of its anchor cell.
    std::string addData;  ///< For a belt, its ConveyerBeltInfo as JSON.

    bool operator==(const PanelData&) const = default;
    void MapFields(json::Mapper& map);
};

/// The layers of one cell, bottom first.
struct Pannels {
    std::vector<PanelData> listinfo;

    /// The lowest layer of that type; null when there is none.
    const PanelData* Find(PanelType type) const;

    bool operator==(const Pannels&) const = default;
    void MapFields(json::Mapper& map);
};

/// The belt settings of one cell.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;   ///< The side from which pieces come.
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;  ///< The side to which they leave.
    int WaropIndex = 0;                               ///< The same in every cell of one belt.

    bool operator==(const ConveyerBeltInfo&) const = default;
    void MapFields(json::Mapper& map);
};

/// One goal of a stage.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;  ///< How many are still needed.

    void Copy(const MissionInfo& info) { *this = info; }

    bool operator==(const MissionInfo&) const = default;
    void MapFields(json::Mapper& map);
};

/// Everything that describes a stage, and at the same time the stage file, whose keys are these fields. Per-cell lists
/// are indexed by x + 9 * y. A file may hold lists of any length and any number for an enumerator, so that the editor
/// can open a broken one: only a stage that has passed validation may be played.
struct Stage {
    static constexpr int kJewelCount = 4;

    /// For each cell, the side its pieces fall in from and then the other sides it may take from. A stage without
    /// gravity leaves this empty and gets its directions from CreateGravity().
    std::vector<std::vector<DROP_DIR>> DropDirs;
    bool isUseGravity = false;
    std::vector<Pannels> panels = std::vector<Pannels>(MatchDefine::kCellCount);
    std::vector<ItemType> items = std::vector(MatchDefine::kCellCount, ItemType::Normal);
    std::vector<ColorType> colors = std::vector(MatchDefine::kCellCount, ColorType::None);
    std::vector<int> focus;  ///< Indices of the cells that pulse to draw the eye.

    // The columns in which each kind of piece may enter.
    std::vector<bool> defaultSpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> foodSpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> SpiralSpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> DonutSpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> TimeBombSpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> MysterySpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> ChameleonSpawnLine = std::vector(MatchDefine::MaxX, false);
    std::vector<bool> KeySpawnLine = std::vector(MatchDefine::MaxX, false);

    // The rows in which it may enter; read only with gravity.
    std::vector<bool> defaultSpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> foodSpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> SpiralSpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> DonutSpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> TimeBombSpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> MysterySpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> ChameleonSpawnLineY = std::vector(MatchDefine::MaxY, true);
    std::vector<bool> KeySpawnLineY = std::vector(MatchDefine::MaxY, true);

    std::vector<bool> appearColor = std::vector(MatchDefine::MaxColor, false);  ///< Entry i: colour i + 1 is in play.
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    int limit_Move = 0;  ///< During play, the moves left.

    MissionType missionType = MissionType::OrderN;  ///< Not read by the game.
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    std::vector<MissionInfo> missionInfo;  ///< In the order of the goal panel.

    // Spawn rules: how many may be on the board, the moves between two spawns, and how many come at a time.
    int food_MaxExist = 0;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    int Spiral_MinExist = 0;
    int Spiral_MaxExist = 0;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0;
    int Donut_MaxExist = 0;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0;
    int TimeBomb_MaxExist = 0;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;  ///< The moves that a new time bomb shows.
    int Bear_MaxExist = 0;
    int Bear_Interval = 0;
    int Bear_SpawnCnt = 0;
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0;
    int Mystery_MaxExist = 0;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0;
    int Chameleon_MaxExist = 0;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0;
    int Key_MaxExist = 0;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;

    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    std::vector<ItemType> JewelTreeItem = std::vector(kJewelCount, ItemType::Line_X);  ///< A finished tree's gifts.
    std::vector<ColorType> JewelTreeItemColor = std::vector(kJewelCount, ColorType::Rnd);
    DifficultyType difficultyType = DifficultyType::Unknown;  ///< Not read by the game.
    std::string serialKey;                                    ///< Not read by the game.
    ItemType hintItemType = ItemType::None;                   ///< The piece that the hint prefers to make.

    /// Appends a drop direction for every cell: all take from above.
    void CreateGravity();
    /// Asks for a random colour in play, as `Rnd` does, for each piece of a coloured kind that is given none: a file
    /// without `colors` fills its cells with plain pieces of no colour.
    void ColorUncoloredPieces();

    bool operator==(const Stage&) const = default;
    void MapFields(json::Mapper& map);
};

/// A stage's text is read only up to its cap of 1 MiB, which bounds its lists: goals or drop directions as many as that
/// play as few do, and the check limits the focus list, whose pulses cost every frame while the board waits.
template <>
inline constexpr std::size_t json::kLongestListIn<Stage> = SIZE_MAX;
