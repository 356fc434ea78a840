#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "frame/data/Json.h"
#include "match/OutcomeTables.h"
#include "match/Stage.h"
#include "platform/Zip.h"

/// Reads stages and weight tables from the zipped resources, and writes them as plain files for the level editor.
/// Nothing is cached. A missing resource gives nothing; a damaged one throws `std::runtime_error`, naming it.
namespace DataManager {

/// Where files are written, relative to the working folder. Set 0 is its folder "A", set 1 "B", and so on.
inline constexpr std::string_view Path_Stage = "Assets/Data/Stage/";

/// "Data/Stage/7". The resources hold one set of stages only.
std::string StageResource(int stage);

/// The most bytes that a stage file may hold: 65 times the largest stage there is, and 19 times a board with ten layers
/// on every cell as the editor writes it. Anything larger is refused unread, by the game, the editor and the tools.
inline constexpr std::size_t kMaxStageFileSize = 1 << 20;

/// The text of a plain stage file such as the editor writes; nothing when it is missing or cannot be opened. Throws
/// `std::runtime_error`, naming it, when it is no regular file or is larger than kMaxStageFileSize.
std::optional<std::string> ReadStageFile(const std::string& path);

/// The stage as its file has it; see StageValidation.h for whether it can be played.
std::optional<Stage> LoadStage(int stage, int set = 0);
/// "Assets/Data/Stage/A/7.txt".
std::string StageFilePath(int stage, int set = 0);
/// Writes one key a line, for editing by hand. Drop directions and row lines are left out when their lists are empty.
void SaveStage(int stage, const Stage& csd, int set = 0);

std::optional<MysteryData> LoadMysteryData(int set = 0);
void SaveMysteryData(const MysteryData& info, int set = 0);

/// Gives nothing for a damaged table, too.
std::optional<S_TreeData> LoadSTreeData(int set = 0);
void SaveSTreeData(const S_TreeData& info, int set = 0);

std::optional<std::string> ReadZippedText(const std::string& path, std::size_t maxSize = platform::kMaxUnzippedSize);
std::optional<std::string> ReadPlainText(const std::string& path);
/// Replaces the file whole or not at all, creating its folder. The text gets a byte-order mark.
void WriteText(const std::string& path, std::string_view text);

template <json::Record T>
std::string Serialize(const T& obj) {
    return json::Write(obj);
}

template <json::Record T>
T Deserialize(std::string_view data) {
    return json::Read<T>(data);
}

/// As Deserialize, for the text of a file that may be missing and that an error should name.
template <json::Record T>
std::optional<T> DeserializeFile(const std::optional<std::string>& text, const std::string& path) {
    if (!text) return std::nullopt;
    try {
        return Deserialize<T>(*text);
    } catch (const json::Error& error) {
        throw json::Error(path + ": " + error.what());
    }
}

template <json::Record T>
std::optional<T> LoadFromResourceZip(const std::string& path) {
    return DeserializeFile<T>(ReadZippedText(path), path);
}

template <json::Record T>
std::optional<T> LoadFromResource(const std::string& path) {
    return DeserializeFile<T>(ReadPlainText(path), path);
}

/// The game reads its resources only, never a loose file.
template <json::Record T>
std::optional<T> LoadFromFile(const std::string& /*path*/) {
    return std::nullopt;
}

template <json::Record T>
void SaveToFile(const std::string& path, const T& obj) {
    WriteText(path, Serialize(obj));
}

}  // namespace DataManager
