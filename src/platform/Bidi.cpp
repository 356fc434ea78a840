/*
 * Decodes the UTF-8 into code points, swaps digits, lets FriBidi join and reorder, and encodes the
 * result again. Digits must be swapped first, while the text is still in reading order, because
 * what precedes a digit decides its form. If FriBidi fails, the caller gets the input back
 * unchanged.
 */
#include "platform/Bidi.h"

#include <vector>

#include <fribidi.h>

namespace platform {
namespace {

constexpr FriBidiChar kArabicIndicZero = 0x0660;
constexpr std::size_t kMaxUtf8Length = 4;

void ShapeDigits(std::vector<FriBidiChar>& characters) {
    bool afterArabic = false;
    for (FriBidiChar& character : characters) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        // Only letters change the state, so a space or sign between an Arabic word and its number
        // leaves it set: '5' (0x35) then becomes 0x0665.
        if (FRIBIDI_IS_LETTER(type)) afterArabic = type == FRIBIDI_TYPE_AL;
        if (afterArabic && character >= '0' && character <= '9') character += kArabicIndicZero - '0';
    }
}

}  // namespace

std::string ToDisplayOrder(std::string_view text) {
    if (text.empty()) return {};
    // One slot per byte is always enough, since a character takes at least one.
    std::vector<FriBidiChar> logical(text.size());
    FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                        static_cast<FriBidiStrIndex>(text.size()), logical.data());
    logical.resize(length);
    ShapeDigits(logical);

    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
        return std::string(text);
    }
    // Direction marks have done their work, and a ligature leaves a filler in place of its second letter.
    length = fribidi_remove_bidi_marks(visual.data(), length, nullptr, nullptr, nullptr);

    // The extra byte is for the zero that FriBidi writes after the text.
    std::string converted(length * kMaxUtf8Length + 1, '\0');
    converted.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), length, converted.data()));
    return converted;
}

}  // namespace platform
