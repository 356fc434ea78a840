#pragma once

#include "frame/EnumNames.h"

// The vocabulary of the board. Stage files store these enumerators by name or by number, so neither may change.

/// The kind of a piece.
enum class ItemType {
    None = -1,
    Normal = 0,
    Butterfly = 1,
    Line_X = 2,
    Line_Y = 3,
    Line_C = 4,
    Bomb = 5,
    Rainbow = 6,
    CondItem_Last = 7,  ///< Ends the kinds that a match shape makes; never placed.
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    JellyMon = 35,
    Ghost = 36,
    Key = 40,
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2 = 101,
    Misson_Food3 = 102,
    Misson_Food4 = 103,
    Misson_Food5 = 104,
    Misson_Food6 = 105
};

/// The colour of a piece or layer. `Rnd` asks for a random colour in play; coloured frames are indexed by colour - 1.
enum class ColorType { None = 0, RED = 1, YELLOW = 2, GREEN = 3, BLUE = 4, PURPLE = 5, ORANGE = 6, Rnd = 7 };

/// The kind of a cell layer.
enum class PanelType {
    JellyBearStart = -33,
    FoodArrive = -32,
    Warp_Out = -31,
    Warp_In = -30,
    Creator_Key_TimeBomb = -28,
    Creator_Key_Food = -27,
    Creator_Key = -26,
    Creator_Sprial_TimeBomb = -25,
    Creator_Food_TimeBomb = -24,
    Creator_Food_Sprial = -23,
    Creator_TimeBomb = -22,
    Creator_Sprial = -21,
    Creator_Food = -20,
    Bottle_Cage = -12,
    Ice_Cage = -11,
    Lolly_Cage = -10,
    Fixed_Block = 19,
    Bread_Block = 20,
    IceCream_Creator = 21,
    IceCream_Block = 22,
    ConveyerBelt = 23,
    Cake_A = 24,
    Cake_B = 25,
    Cake_C = 26,
    Cake_D = 27,
    Cracker = 28,
    S_Tree = 29,
    MagicColor = 30,
    Ring = 31,
    JewelTree_A = 32,
    JewelTree_B = 33,
    JewelTree_C = 34,
    JewelTree_D = 35,
    Jam = 79,
    Wafer_floor = 80,
    Stele_Hide = 81,
    Stele = 82,
    Creator_Empty = 90,
    Default_Full = 100,
    Default_Empty = 101
};

/// The side from which a cell's pieces fall in. `List` is no direction: in a stage file it marks a list-drop start.
enum class DROP_DIR { U = 0, D = 1, L = 2, R = 3, List = 4 };

/// The eight neighbours of a cell. `TOP` is the row above, y - 1.
enum class SQR_DIR {
    NONE = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4,
    TOPRIGHT = 5,
    TOPLEFT = 6,
    BOTTOMLEFT = 7,
    BOTTOMRIGHT = 8
};

/// The family of a mission. All but `Stele` count only while the stage sets their flag.
enum class MissionType { OrderN = 0, OrderS = 1, Wafer = 2, Food = 3, Bear = 4, IceCream = 5, Jam = 6, Stele = 7 };

/// What a mission counts.
enum class MissionKind {
    None = 0,
    Red = 1,
    Yellow = 2,
    Green = 3,
    Blue = 4,
    Purple = 5,
    Orange = 6,
    Donut = 7,
    Spiral = 8,
    Bread = 9,
    LollyCage = 10,
    IceCage = 11,
    Cracker = 12,
    Bottle = 13,
    S_Tree = 14,
    Line = 15,
    Line_Line = 16,
    Cross = 17,
    Cross_Line = 18,
    Cross_Cross = 19,
    Bomb = 20,
    Bomb_Line = 21,
    Bomb_Cross = 22,
    Bomb_Bomb = 23,
    Rainbow = 24,
    Rainbow_Line = 25,
    Rainbow_Cross = 26,
    Rainbow_Bomb = 27,
    Rainbow_Rainbow = 28,
    TimeBomb = 29,
    Wafer = 30,
    StrawberryCake = 31,
    ChocolatePiece = 32,
    MintCake = 33,
    Parfait = 34,
    WhiteCake = 35,
    Hamburger = 36,
    Bear = 37,
    IceCream = 38,
    Jam = 39,
    Stele = 40
};

/// A row of the mystery piece's weight table.
enum class MysterySettingType {
    Mystery_Basic = 0,
    Mystery_Easy = 1,
    Mystery_Normal = 2,
    Mystery_Hard = 3,
    Mystery_Candy = 4,
    Mystery_Special = 5,
    Mystery_Icecream = 6,
    Mystery_IceCreamCreator = 7,
    Mystery_Bear = 8,
    Mystery_Empty = 9
};

/// A row of the surprise tree's weight table.
enum class S_TreeSettingType { Basic = 0, Easy = 1, Normal = 2, Hard = 3, Last_Test = 4 };

/// A note of the stage's author; the game does not read it.
enum class DifficultyType { Unknown = 0, Easy = 1, Normal = 2, Hard = 3 };

/// The place of a cell in its belt.
enum class ConveyerBeltType { Start = 0, Mid = 1, End = 2 };

/// A side of a belt cell, in clockwise order.
enum class ConveyerBeltDir { Left = 0, Top = 1, Right = 2, Bottom = 3 };

EnumTable NamesOf(ItemType);
EnumTable NamesOf(ColorType);
EnumTable NamesOf(PanelType);
EnumTable NamesOf(DROP_DIR);
EnumTable NamesOf(SQR_DIR);
EnumTable NamesOf(MissionType);
EnumTable NamesOf(MissionKind);
EnumTable NamesOf(MysterySettingType);
EnumTable NamesOf(S_TreeSettingType);
EnumTable NamesOf(DifficultyType);
EnumTable NamesOf(ConveyerBeltType);
EnumTable NamesOf(ConveyerBeltDir);

/// A piece of that kind has one of the colours in play, which it shows, matches or passes on. The others have none.
bool IsColoured(ItemType type);

/// The measures of the board and the stage numbers at which rules change.
struct MatchDefine {
    static constexpr int MaxX = 9;
    static constexpr int MaxY = 9;
    static constexpr int kCellCount = MaxX * MaxY;  ///< Cell (x, y) has the index x + MaxX * y, from the top left.
    static constexpr int MaxColor = 6;
    static constexpr float BoardWidth = 0.72f;  ///< World units between the centres of two cells.
    static constexpr float BoardHeight = 0.72f;
    static constexpr int RewardBoxStageMin = 23;         ///< The first stage that the reward box may fly over.
    static constexpr int GameContinueFreeStageMax = 20;  ///< The last stage whose continue is free.
    static constexpr int AppearColorMin = 4;             ///< Easing a stage never leaves fewer colours than this.
};

/// The position of a cell: x from the left, y from the top.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};
