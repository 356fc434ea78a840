#pragma once

#include "playtest/BoardText.h"

/// A full board of five colours with most kinds of piece and layer on it, and a goal that is out of reach.
inline Stage MixedStage() {
    Stage stage = playtest::StageFromRows({
        "? ? ? ?:JellyMon ? ?:Chameleon ? ? ?",
        "? ?:Key ? ? ?:TimeBomb ? ? :Donut ?",
        "? ? ?+lolly ? ? ? ?+ice_cage2 ? ?",
        "?+jam ? ? ?:Mystery ? :Spiral ? ? ?+magic",
        "? +bread2 ? ? # ? ? +cracker1 ?",
        "? ? ? ? ? ? ? ? ?",
        "?+wafer2 ?+wafer ? ?:JellyBear ? ? ? ?+bottle ?",
        "+cake_a3 +cake_b3 ? ? ? ? ? ? ?",
        "+cake_c3 +cake_d3 ? ? +icecream_creator ? ? +s_tree2 ?",
    });
    stage.appearColor[static_cast<int>(ColorType::PURPLE) - 1] = false;
    stage.TimeBomb_FirstCount = stage.limit_Move;
    return stage;
}
