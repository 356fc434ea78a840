/*
 * Moves stages and weight tables between typed records and text. Loading unpacks a zipped resource
 * and maps its JSON onto a record; saving writes plain files under `Path_Stage`, which the loaders
 * here do not read back. Errors travel as exceptions that carry the resource's path, except in
 * `LoadSTreeData`, which logs them.
 */
#include "frame/data/DataManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "frame/Debug.h"
#include "frame/GameManager.h"
#include "frame/data/ZipManager.h"
#include "platform/Files.h"

namespace DataManager {
namespace {

std::string FileInSet(int set, std::string_view name) {
    // The folder letter is counted from 'A': set 1 and the name "7" give
    // "Assets/Data/Stage/B/7.txt". Sets 0 to 25 stay within the letters.
    return fmt::format("{}{}/{}.txt", Path_Stage, static_cast<char>('A' + set), name);
}

}  // namespace

std::string StageResource(int stage) {
    return fmt::format("Data/Stage/{}", stage);
}

std::optional<Stage> LoadStage(int stage, int /*set*/) {
    const std::string path = StageResource(stage);
    return DeserializeFile<Stage>(ReadZippedText(path, kMaxStageFileSize), path);
}

std::optional<std::string> ReadStageFile(const std::string& path) {
    return platform::ReadFileUpTo(path, kMaxStageFileSize);
}

std::string StageFilePath(int stage, int set) {
    return FileInSet(set, std::to_string(stage));
}

void SaveStage(int stage, const Stage& csd, int set) {
    // The compact text is parsed again so that single keys can be dropped and the rest put on
    // lines of their own. The ordered type keeps the order in which the record maps its fields.
    const auto record = nlohmann::ordered_json::parse(Serialize(csd));
    std::vector<std::string> lines;
    for (const auto& [key, value] : record.items()) {
        // `empty()` holds for null, an empty list or an empty object, but not for a number or an
        // empty text. Other keys are written even when empty.
        const bool isAbsent = value.empty() && (key == "DropDirs" || key.ends_with("SpawnLineY"));
        if (!isAbsent) lines.push_back(fmt::format("\"{}\":{}", key, value.dump()));
    }
    WriteText(StageFilePath(stage, set), fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}

std::optional<MysteryData> LoadMysteryData(int /*set*/) {
    return LoadFromResourceZip<MysteryData>("Data/Stage/Item/MysteryData");
}

void SaveMysteryData(const MysteryData& info, int set) {
    SaveToFile(FileInSet(set, "Item/MysteryData"), info);
}

std::optional<S_TreeData> LoadSTreeData(int /*set*/) {
    // Declared outside the `try`, so a damaged table ends up as the same empty result as a missing
    // one. `json::Error` derives from `std::runtime_error` and is caught here too.
    std::optional<S_TreeData> table;
    try {
        table = LoadFromResourceZip<S_TreeData>("Data/Stage/Item/S_TreeData");
    } catch (const std::runtime_error& error) {
        Util::Debug::LogException(error);
    }
    if (!table) Util::Debug::LogError("S_TreeData.txt not exist");
    return table;
}

void SaveSTreeData(const S_TreeData& info, int set) {
    SaveToFile(FileInSet(set, "Item/S_TreeData"), info);
}

std::optional<std::string> ReadZippedText(const std::string& path, std::size_t maxSize) {
    const std::optional<std::string> archive = engine::App().ReadResource(path + ".zip");
    if (!archive) return std::nullopt;
    try {
        return ZipManager::UnZipText(*archive, GameManager::Instance()->m_zipCode, maxSize);
    } catch (const std::exception& error) {
        // Turns whatever standard exception the unpacking threw into the one type that callers
        // catch, with the path in front.
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::optional<std::string> ReadPlainText(const std::string& path) {
    return engine::App().ReadResource(path + ".txt");
}

void WriteText(const std::string& path, std::string_view text) {
    // These three bytes are the UTF-8 byte-order mark, which the JSON parser skips when such a
    // file is read again.
    platform::WriteFileWhole(path, std::string("\xEF\xBB\xBF").append(text));
}

}  // namespace DataManager
