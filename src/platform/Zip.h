#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Far above any real resource, far below what would exhaust memory.
inline constexpr std::size_t kMaxUnzippedSize = 16 << 20;

/// The content of an archive's first entry; nothing when it has no entry. Throws `std::runtime_error` for a damaged
/// archive, a wrong password, any encryption but the traditional one, or content of more than `maxSize` bytes.
std::optional<std::string> UnzipFirstEntry(std::string_view bytes, const std::string& password,
                                           std::size_t maxSize = kMaxUnzippedSize);

/// The bytes of an archive with one entry under the traditional encryption (none for an empty password).
/// Throws `std::runtime_error` when it cannot be made.
std::string ZipOneEntry(const std::string& entryName, std::string_view content, const std::string& password);

/// The password, in UTF-8, that a zip code stands for: hexadecimal digits giving UTF-16 little-endian text. Digits
/// left over at the end are ignored. Throws `std::invalid_argument` for a character that is no such digit.
std::string ZipPasswordFromCode(std::string_view code);

}  // namespace platform
