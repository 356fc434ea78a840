#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file's bytes; nothing when it is missing or cannot be read. Only for files of the game's own: it waits for good
/// on a pipe and reads a device without end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// As ReadFile, for a file that anyone may have put there. Throws `std::runtime_error`, naming it, when it is no
/// regular file (a device or a pipe may never end, or never begin) or holds more than `maxSize` bytes; nothing more
/// than that is ever read.
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& path, std::size_t maxSize);
/// As ReadFileUpTo, where a file that is there must not be taken for a missing one: nothing only when there is no
/// file, and `std::system_error`, naming it and saying why, when it cannot be opened or read (no right to, a failing
/// disk).
std::optional<std::string> ReadExistingFileUpTo(const std::filesystem::path& path, std::size_t maxSize);

/// Replaces the file whole or not at all, creating its folder: a kill or a power cut at any instant leaves the old
/// content or the new. Throws `std::system_error` when it fails, and the old file is then still there.
void WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

/// Adds the bytes at the end of a regular file, creating it. False, with nothing written, when it is no regular file
/// (a pipe may never be read), is a link, dangling or not, or cannot be written.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the game keeps a player's data unless told otherwise. It may not exist yet.
std::filesystem::path UserDataFolder();
/// The user's download folder. It may not exist.
std::filesystem::path DownloadFolder();
/// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

}  // namespace platform
