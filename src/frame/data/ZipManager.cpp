/*
 * Unpacks the text of an encrypted archive into UTF-8, and packs a single file into such an
 * archive. Reading turns the zip code into the password and then decodes by byte-order mark,
 * whereas writing takes the password and the file's bytes as they are.
 */
#include "frame/data/ZipManager.h"

#include "platform/Files.h"
#include "platform/Utf16.h"
#include "platform/Zip.h"

namespace ZipManager {
namespace {

// The mark at the start decides the encoding and is cut off: two bytes for UTF-16, three for
// UTF-8. Text without a mark is taken as UTF-8 and passed on unchecked.
std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return platform::Utf16ToUtf8(bytes.substr(2), std::endian::little);
    if (bytes.starts_with("\xFE\xFF")) return platform::Utf16ToUtf8(bytes.substr(2), std::endian::big);
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

}  // namespace

std::optional<std::string> UnZipText(std::string_view archive, std::string_view zipCode, std::size_t maxSize) {
    const std::optional<std::string> bytes =
        platform::UnzipFirstEntry(archive, platform::ZipPasswordFromCode(zipCode), maxSize);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

bool Zip(const std::filesystem::path& sourceFileName, const std::filesystem::path& zipFileName,
         const std::string& password) {
    // The source is read before the target is touched, so a missing source leaves an existing
    // archive as it was.
    const std::optional<std::string> content = platform::ReadFile(sourceFileName);
    if (!content) return false;
    platform::WriteFileWhole(zipFileName, platform::ZipOneEntry(sourceFileName.filename(), *content, password));
    return true;
}

}  // namespace ZipManager
