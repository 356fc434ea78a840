/*
 * Defines the screens and the name table that lets GAMESTATE work with EnumName, ParseEnum and the
 * other NamedEnum templates.
 */
#pragma once

#include "frame/EnumNames.h"

/// Which screen is shown.
enum class GAMESTATE { Main = 0, WorldMap = 1, ThreeMatch = 2 };

inline EnumTable NamesOf(GAMESTATE) {
    using enum GAMESTATE;
    // Static, because the returned span only refers to the rows.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Main), ENUM_ENTRY(WorldMap), ENUM_ENTRY(ThreeMatch)};
    return kNames;
}
