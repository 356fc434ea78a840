#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes are passed and returned as strings throughout.
namespace platform {

/// AES-256 in CBC mode with PKCS#7 padding. Throws `std::invalid_argument` unless the key has 32 bytes and the
/// initialisation vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// The first `length` bytes of PBKDF2 with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t length);

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
/// Nothing unless the text is padded Base64 and nothing else.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
