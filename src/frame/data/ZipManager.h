#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Zip.h"

/// The container of the game's data: a zip archive under the traditional encryption, whose first entry is a text.
namespace ZipManager {

/// The first entry as UTF-8 without a byte-order mark; nothing for an archive without entries. Throws
/// for a damaged archive, one whose entry holds more than `maxSize` bytes, and for a wrong zip code, which is the
/// password in hexadecimal.
std::optional<std::string> UnZipText(std::string_view archive, std::string_view zipCode,
                                     std::size_t maxSize = platform::kMaxUnzippedSize);

/// Replaces `zipFileName` by an archive of that one file. The password is the text itself, not a zip code. False when
/// there is no source file; a failure to write throws.
bool Zip(const std::filesystem::path& sourceFileName, const std::filesystem::path& zipFileName,
         const std::string& password);

}  // namespace ZipManager
