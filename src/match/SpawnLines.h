#pragma once

#include <string_view>
#include <vector>

#include "match/Stage.h"

/// The two lists of a stage that say where one kind of piece may enter. The key of the rows has a "Y" appended.
struct SpawnLines {
    std::string_view key;
    std::vector<bool> Stage::*columns;
    std::vector<bool> Stage::*rows;
};

inline constexpr SpawnLines kSpawnLines[] = {
    {"defaultSpawnLine", &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {"foodSpawnLine", &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {"SpiralSpawnLine", &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {"DonutSpawnLine", &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {"TimeBombSpawnLine", &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {"MysterySpawnLine", &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {"ChameleonSpawnLine", &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {"KeySpawnLine", &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
};
