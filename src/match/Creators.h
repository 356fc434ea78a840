#pragma once

#include "match/Board.h"

/// A layer that gives out pieces: the flag that marks its cell, and what it offers before it falls back on a plain
/// piece. The offers are made in the order of the fields.
struct CreatorKind {
    PanelType type{};
    bool Board::*flag = nullptr;
    bool key = false;
    bool food = false;
    bool spiral = false;
    bool timeBomb = false;
};

/// Where a cell has several, the first of these decides.
inline constexpr CreatorKind kCreatorKinds[] = {
    {.type = PanelType::Creator_Food, .flag = &Board::IsCreatorFood, .food = true},
    {.type = PanelType::Creator_Sprial, .flag = &Board::IsCreatorSprial, .spiral = true},
    {.type = PanelType::Creator_TimeBomb, .flag = &Board::IsCreatorTimeBomb, .timeBomb = true},
    {.type = PanelType::Creator_Food_Sprial, .flag = &Board::IsCreatorFoodSprial, .food = true, .spiral = true},
    {.type = PanelType::Creator_Food_TimeBomb, .flag = &Board::IsCreatorFoodTimeBomb, .food = true, .timeBomb = true},
    {.type = PanelType::Creator_Sprial_TimeBomb,
     .flag = &Board::IsCreatorSprialTimeBomb,
     .spiral = true,
     .timeBomb = true},
    {.type = PanelType::Creator_Key, .flag = &Board::IsCreatorKey, .key = true},
    {.type = PanelType::Creator_Key_Food, .flag = &Board::IsCreatorKeyFood, .key = true, .food = true},
    {.type = PanelType::Creator_Key_TimeBomb, .flag = &Board::IsCreatorKeyTimeBomb, .key = true, .timeBomb = true},
};
