#pragma once

#include "frame/EnumNames.h"

/// Where a stage stands.
enum class MatchState { PrepareGame = 0, Playing = 1, Shuffling = 2, BonusTime = 3, GameClear = 4, GameFail = 5 };

/// What a touch on a piece means.
enum class TouchState {
    Switching = 0,     ///< It starts a swap.
    CashItemUse = 1,   ///< It uses the chosen booster on that cell.
    JellyMonDrop = 2,  ///< It chooses where the carried jelly monster lands.
    NotTouch = 3
};

/// The phases of a turn. From `Matching` to `Mission` they follow each other in this order.
enum class StepType {
    Wait = 0,
    Shuffling = 1,
    Matching = 2,
    TimeBomb = 3,
    IceCream = 4,
    ConveyerBelt = 5,
    Chameleon = 6,
    MagicColor = 7,
    BearJump = 8,
    BearSpawn = 9,
    Mission = 10,
    Clear = 11,
    Fail = 12
};

/// Why a stage was lost.
enum class FailType { None = 0, Limit_Move = 1, TimeBombOver = 2, ShufflingOver = 3 };

/// An offer to play on. `Item1` adds a bomb piece, `Item2` a bomb and a rainbow piece.
enum class GameContinueType {
    MovePlus = 0,  ///< Five more moves.
    MovePlus_Item1 = 1,
    MovePlus_Item2 = 2,
    Bomb_MovePlus = 3,  ///< Five more on every time bomb, and at least five moves.
    Bomb_MovePlus_Item1 = 4,
    Bomb_MovePlus_Item2 = 5
};

EnumTable NamesOf(MatchState);
EnumTable NamesOf(StepType);
