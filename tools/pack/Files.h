#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The packer turns the text under Assets/ into the resources that the game loads. Whatever goes wrong in it is thrown
/// as a std::runtime_error whose message names the file at fault.
namespace pack {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

/// Has `write` fill a temporary file with the same extension, then moves that into place: readers never see half a
/// file. Missing folders are made.
void ReplaceFile(const Path& file, const std::function<void(const Path& temporary)>& write);

/// The files directly in `folder` that have the extension (".svg"), sorted; none when the folder does not exist.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);
std::vector<Path> ListFolders(const Path& folder);

}  // namespace pack
