/*
 * Turns UTF-16 bytes of either byte order into UTF-8: it reads one unit at a time, joins surrogate
 * pairs into one character and appends each character's UTF-8 bytes.
 */
#include "platform/Utf16.h"

namespace platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// U+20AC has two following bytes: the lead is 0xE0 | 0x2, then come 0x82 and 0xAC, six bits in
// each.
void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace

std::string Utf16ToUtf8(std::string_view bytes, std::endian order) {
    const auto unitAt = [&](std::size_t at) -> char32_t {
        // Covers an odd last byte, and the look past the end after a high surrogate, which then
        // finds no partner.
        if (at + 1 >= bytes.size()) return kReplacementCharacter;
        const unsigned char first = bytes[at], second = bytes[at + 1];
        return order == std::endian::little ? second << 8 | first : first << 8 | second;
    };
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t character = unitAt(at);
        if ((character & 0xFC00) == 0xD800 && (unitAt(at + 2) & 0xFC00) == 0xDC00) {
            at += 2;
            // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10 | 0x200), which is U+1F600.
            character = 0x10000 + ((character & 0x3FF) << 10 | (unitAt(at) & 0x3FF));
        } else if ((character & 0xF800) == 0xD800) {
            character = kReplacementCharacter;  // half of a surrogate pair
        }
        AppendUtf8(text, character);
    }
    return text;
}

}  // namespace platform
