#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "match/Stage.h"

namespace stages {

inline constexpr int kStageCount = 300;

/// Stages by their numbers.
using StageSet = std::map<int, Stage>;

/// Where the game's stages are kept, below the project's folder.
std::filesystem::path StageFolder();
std::filesystem::path StageFile(int number, const std::filesystem::path& folder = StageFolder());

/// Those of the stages "7", "10-20" or "3,10-20" that have a file. Throws when the text or a file cannot be read.
StageSet ReadStages(const std::string& numbers, const std::filesystem::path& folder = StageFolder());

/// "Wafer 24, Red 30".
std::string GoalsAsText(const Stage& stage);

constexpr int CellAt(int x, int y) {
    return x + MatchDefine::MaxX * y;
}

constexpr bool IsOnGrid(int x, int y) {
    return x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
}

/// Whether no piece can be in a cell that has this layer.
bool FillsCell(PanelType type);
bool IsFood(ItemType type);
ItemType FoodOf(MissionKind kind);

}  // namespace stages
