/*
 * Wraps OpenSSL's ciphers, digests and Base64 so that callers deal in strings alone. Both AES
 * directions run through one helper, which reports failure as an empty result. Decryption hands
 * that on, since bad input is an ordinary outcome there, while encryption turns it into an
 * exception. The output buffers are sized for the most the library may write and cut to the true
 * length afterwards.
 */
#include "platform/Crypto.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace platform {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kKeySize || iv.size() != kBlockSize) throw std::invalid_argument("wrong AES key or vector size");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so the output can be up to one block longer than
    // the input: 16 bytes become 32, and 3 become 16.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order, and the first failure skips the rest. The final one writes
    // behind what the update wrote, and when decrypting it is the one that checks the padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::optional<std::string> cipher = Aes(Direction::Encrypt, plain, key, iv);
    if (!cipher) throw std::runtime_error("AES is not available");
    return std::move(*cipher);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(Direction::Decrypt, cipher, key, iv);
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t length) {
    std::string derived(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Size(passPhrase), In(salt), Size(salt), iterations, Size(derived),
                                Out(derived))) {
        throw std::runtime_error("PBKDF2 is not available");
    }
    return derived;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The high half comes first, so 0xA7 gives "a7".
    for (const unsigned char byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return hex;
}

std::string Base64Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and the library adds a zero byte: 4
    // bytes need 8 + 1. The returned length leaves that zero out, so the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // The library skips blanks, takes '=' anywhere and counts padding as data, so the form is checked here.
    std::size_t digits = 0;
    while (digits < text.size() && IsBase64Digit(text[digits])) ++digits;
    // All that follows the leading digits must be "", "=" or "==", the three beginnings of "==". A
    // blank or a stray sign in the middle therefore lands in here and is refused.
    const std::string_view padding = text.substr(digits);
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) < 0) return std::nullopt;
    // The library writes three bytes for every four characters, padding included. "TQ==" thus
    // yields 3 bytes, of which 3 - 2 = 1 is real.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace platform
