/*
 * Finds and reads stage files by number, and answers questions about kinds of layers and foods for
 * the other tools. The answers about kinds compare enum values, so they depend on the order in
 * which PanelType, ItemType and MissionKind are declared.
 */
#include "stages/StageSet.h"

#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "playtest/StageFiles.h"

namespace stages {

std::filesystem::path StageFolder() {
    return std::filesystem::path(DataManager::Path_Stage) / "A";
}

std::filesystem::path StageFile(int number, const std::filesystem::path& folder) {
    return folder / fmt::format("{}.txt", number);
}

StageSet ReadStages(const std::string& numbers, const std::filesystem::path& folder) {
    static const std::regex kRange(R"((\d{1,4})(?:-(\d{1,4}))?)");
    StageSet set;
    std::istringstream ranges(numbers);
    for (std::string range; std::getline(ranges, range, ',');) {
        std::smatch ends;
        if (!std::regex_match(range, ends, kRange)) throw std::invalid_argument("expected stages such as 3,10-20");
        // A single number is a range that ends where it starts. A range written backwards, such as
        // 20-10, reads nothing.
        for (int number = std::stoi(ends[1]); number <= std::stoi(ends[ends[2].matched ? 2 : 1]); ++number) {
            const std::filesystem::path file = StageFile(number, folder);
            // Numbers without a file are skipped, and one that is named twice still has a single
            // entry.
            if (std::filesystem::exists(file)) set[number] = playtest::ReadStageFile(file);
        }
    }
    // Callers therefore never get an empty set; an empty text ends here too.
    if (set.empty()) throw std::runtime_error(fmt::format("{} holds none of the stages {}", folder.string(), numbers));
    return set;
}

std::string GoalsAsText(const Stage& stage) {
    std::vector<std::string> goals;
    goals.reserve(stage.missionInfo.size());
    for (const MissionInfo& goal : stage.missionInfo)
        goals.push_back(fmt::format("{} {}", EnumName(goal.kind), goal.count));
    return fmt::format("{}", fmt::join(goals, ", "));
}

bool FillsCell(PanelType type) {
    using enum PanelType;
    // Belts and MagicColor lie inside this range of blocks but leave room for a piece.
    if (type >= Fixed_Block && type <= JewelTree_D) return type != ConveyerBelt && type != MagicColor;
    return type == Default_Empty || type == Creator_Empty || (type >= Creator_Key_TimeBomb && type <= Creator_Food);
}

bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

ItemType FoodOf(MissionKind kind) {
    // Foods are matched by position: the kind two after StrawberryCake gives the item two after
    // Misson_Food1. The kind is not checked, so callers make sure first that it is a food.
    const int place = static_cast<int>(kind) - static_cast<int>(MissionKind::StrawberryCake);
    return static_cast<ItemType>(static_cast<int>(ItemType::Misson_Food1) + place);
}

}  // namespace stages
