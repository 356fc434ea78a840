/*
 * Unpacks the first entry of a zip archive and packs a single entry into a new one, both wholly in
 * memory through libzip. Sources, archives and entries are held by smart pointers, and much of the
 * care goes into libzip's reference counts: an archive takes over one reference to a source handed
 * to it, so an extra one is taken wherever the smart pointer keeps its own. Failures reported by
 * libzip are thrown as exceptions. A helper derives a password from hexadecimal digits.
 */
#include "platform/Zip.h"

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <zip.h>

#include "platform/Utf16.h"

namespace platform {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Also bounds how far the content can run past the limit before `UnzipFirstEntry` notices: by at
// most one piece.
constexpr std::size_t kPieceSize = 2048;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("zip archive: " + reason);
}

/// The bytes must outlive the source.
Source MemorySource(std::string_view bytes) {
    // The 0 tells libzip not to free the bytes, which stay the caller's.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied at once, because the text belongs to the error that is cleaned up next.
    const std::string reason = archive ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) Fail(reason);
    zip_source_keep(source.get());  // the archive releases one reference, and so does `source`
    return archive;
}

std::string ReadAll(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) < 0 || zip_source_open(source.get()) < 0) Fail("cannot be read back");
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    // Catches a short read as well as the negative count of a failed one.
    if (count != std::ssize(bytes)) Fail("cannot be read back");
    return bytes;
}

}  // namespace

std::optional<std::string> UnzipFirstEntry(std::string_view bytes, const std::string& password, std::size_t maxSize) {
    if (bytes.empty()) Fail("the file is empty");
    const Source source = MemorySource(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    // Only an archive without entries gives an empty optional; the other failures throw.
    if (zip_get_num_entries(archive.get(), 0) == 0) return std::nullopt;

    zip_stat_t status;
    if (zip_stat_index(archive.get(), 0, 0, &status) < 0) Fail(zip_strerror(archive.get()));
    if (status.encryption_method != ZIP_EM_NONE && status.encryption_method != ZIP_EM_TRAD_PKWARE) {
        Fail("unsupported encryption method");
    }
    // Declared after the archive and the source, so it is closed before they are released.
    const Entry entry(zip_fopen_index_encrypted(archive.get(), 0, 0, password.c_str()), zip_fclose);
    if (!entry) Fail(zip_strerror(archive.get()));

    // The size that the archive states may be a lie, so it is what comes out that is counted.
    std::string content;
    std::array<char, kPieceSize> piece;
    // Zero is the end of the entry. A negative count is not zero, so it enters the loop and
    // throws.
    while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
        if (count < 0) Fail(zip_file_strerror(entry.get()));
        content.append(piece.data(), count);
        // Content of exactly `maxSize` bytes still passes.
        if (content.size() > maxSize) Fail("unpacks to more than " + std::to_string(maxSize) + " bytes");
    }
    return content;
}

std::string ZipOneEntry(const std::string& entryName, std::string_view content, const std::string& password) {
    // Starts empty; libzip writes the finished archive into it.
    const Source output = MemorySource({});
    const Source input = MemorySource(content);
    Archive archive = Open(output, ZIP_TRUNCATE);

    const zip_int64_t index = zip_file_add(archive.get(), entryName.c_str(), input.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) Fail(zip_strerror(archive.get()));
    // Only a successful add takes over a reference, so the extra one is taken after the check.
    zip_source_keep(input.get());
    if (!password.empty() && zip_file_set_encryption(archive.get(), index, ZIP_EM_TRAD_PKWARE, password.c_str()) < 0) {
        Fail(zip_strerror(archive.get()));
    }
    // The content is read, packed and written only now, so it must live until here. When closing
    // fails, the archive still exists and its smart pointer discards it.
    if (zip_close(archive.get()) < 0) Fail(zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // closing has freed it
    return ReadAll(output);
}

// Each pair of digits is one byte, and the bytes are UTF-16 with the low byte first: "41004200"
// gives "AB". A single digit left at the end is ignored.
std::string ZipPasswordFromCode(std::string_view code) {
    std::string bytes;
    for (; code.size() >= 2; code.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both digits must be consumed: "4G" stops after the first and is refused.
        if (std::from_chars(code.data(), code.data() + 2, byte, 16).ptr != code.data() + 2) {
            throw std::invalid_argument("the zip code is not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    // Drops half a unit at the end, which would otherwise become a replacement character: "410042"
    // gives "A".
    bytes.resize(bytes.size() / 2 * 2);
    return Utf16ToUtf8(bytes, std::endian::little);
}

}  // namespace platform
