#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The container of the game's data: a zip archive under the traditional encryption, whose first entry is a text.
namespace ZipManager {

/// The password text that a zip code spells: hexadecimal digits, in pairs, for the bytes of UTF-16LE. A last unpaired
/// digit is ignored; any other character throws `std::runtime_error`.
std::string PasswordOf(std::string_view zipCode);

/// The first entry as UTF-8 without a byte-order mark; nothing for an archive without entries. Throws
/// `std::runtime_error` for a damaged or absurdly large archive and for a wrong zip code.
std::optional<std::string> UnZipText(std::string_view archive, std::string_view zipCode);

/// Replaces `zipFileName` by an archive of that one file. The password is the text itself, not a zip code. False when
/// there is no source file; a failure to write throws.
bool Zip(const std::filesystem::path& sourceFileName, const std::filesystem::path& zipFileName,
         const std::string& password);

}  // namespace ZipManager
