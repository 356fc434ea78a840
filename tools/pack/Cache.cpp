/*
 * Names each file by the SHA-256 of its recipe, so a changed recipe leads to a new file and never
 * overwrites the old one.
 */
#include "pack/Cache.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace pack {

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Path Cache::Get(std::string_view recipe, std::string_view extension,
                const std::function<void(const Path&)>& make) const {
    Path file = m_folder / Digest(recipe).append(extension);
    // Two threads may both miss; each then moves a complete file into place.
    if (!std::filesystem::exists(file)) ReplaceFile(file, make);
    return file;
}

}  // namespace pack
