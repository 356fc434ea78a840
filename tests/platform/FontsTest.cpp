/*
 * Shapes text in many scripts with the two bundled faces and rasterizes some of the glyphs.
 * Shaping splits text into lines of glyphs, each with an id, an ink flag and the byte offset of
 * its source. The tests use the offsets to check order and the ids to compare or draw glyphs.
 * Right-to-left samples go through ToDisplayOrder first, since Shape is given text in visual
 * order.
 */
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/Bidi.h"
#include "platform/Fonts.h"

namespace platform {
namespace {

// Sums all four channels of every pixel, a rough measure of how much is painted.
int Ink(const GlyphPicture& picture) {
    return std::accumulate(picture.bitmap.pixels.begin(), picture.bitmap.pixels.end(), 0);
}

TEST(Fonts, BothFacesFindAGlyphForEveryScript) {
    const std::string samples[] = {"Größe œuf ação ¿Qué? Łódź İş Tiếng Việt ×…",
                                   "Русский Українська",
                                   "한국어 똠방 뷁",
                                   "日本語 ひらがな カタカナ ー。",
                                   "繁體中文 简体中文，「」",
                                   "हिन्दी",
                                   "ภาษาไทย",
                                   ToDisplayOrder("العربية 123")};
    Fonts fonts;
    for (const char* font : {"Quicksand Bold", "NanumSquareRound Bold"}) {
        for (std::string sample : samples) {
            // A space has no ink and would fail the check below.
            std::erase(sample, ' ');
            const auto lines = fonts.Shape(sample, {.font = font});
            ASSERT_EQ(lines.size(), 1u);
            ASSERT_FALSE(lines[0].glyphs.empty());
            for (const ShapedGlyph& glyph : lines[0].glyphs) {
                EXPECT_TRUE(glyph.hasInk) << font << " lacks the start of " << sample.substr(glyph.source);
            }
        }
    }
}

TEST(Fonts, KeepsTheOrderOfRightToLeftTextOnEveryLine) {
    const std::string line = ToDisplayOrder("مرحبا بالعالم");
    const auto lines = Fonts().Shape(line + "\n" + line, {.font = "Quicksand Bold"});
    ASSERT_EQ(lines.size(), 2u);
    for (const ShapedLine& shaped : lines) EXPECT_TRUE(std::ranges::is_sorted(shaped.glyphs, {}, &ShapedGlyph::source));
    // Offsets count from the start of the whole text, so the second line begins after the first
    // and its newline.
    EXPECT_EQ(lines[1].glyphs.front().source, line.size() + 1);
}

TEST(Fonts, BreaksKoreanAtSpacesAndJapaneseBetweenCharacters) {
    Fonts fonts;
    const auto korean =
        fonts.Shape("젤리를 모으세요", {.font = "NanumSquareRound Bold", .language = "ko", .wrapWidth = 5.5f});
    ASSERT_EQ(korean.size(), 2u);
    // Four glyphs are the whole second word; a break between characters would have split the text
    // elsewhere.
    EXPECT_EQ(korean[1].glyphs.size(), 4u);
    EXPECT_EQ(fonts.Shape("全部集めましょう", {.font = "Quicksand Bold", .language = "ja", .wrapWidth = 5.5f}).size(),
              2u);
}

TEST(Fonts, ShowsBrokenBytesAsQuestionMarks) {
    Fonts fonts;
    // The length is given because the text holds a zero byte. 0xff never occurs in UTF-8 and 0xe3
    // starts a sequence that is cut short; the real question mark in front gives the id to expect.
    const auto glyphs = fonts.Shape(std::string_view("?\xff\0\xe3", 4), {.font = "Quicksand Bold"}).at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    for (const ShapedGlyph& glyph : glyphs) EXPECT_EQ(glyph.id, glyphs[0].id);
}

TEST(Fonts, SpreadGrowsAGlyphWithinAClearMargin) {
    Fonts fonts;
    const GlyphId id = fonts.Shape("W", {.font = "Quicksand Bold"}).at(0).glyphs.at(0).id;
    const GlyphPicture body = fonts.Rasterize(id, 100, 0);
    const GlyphPicture outline = fonts.Rasterize(id, 100, 0.1f);
    // A spread of 0.1 at size 100 is 10 pixels on each side: left moves down by 10 and top, which
    // counts upwards, rises by 10.
    EXPECT_NEAR(outline.left, body.left - 10, 1);
    EXPECT_NEAR(outline.top, body.top + 10, 1);
    EXPECT_GT(Ink(outline), Ink(body) * 3 / 2);

    const Bitmap& bitmap = outline.bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Skips the interior, so only the first and last column and row are checked for zero
            // alpha.
            if (x % (bitmap.width - 1) != 0 && y % (bitmap.height - 1) != 0) continue;
            ASSERT_EQ(bitmap.pixels[4 * (y * bitmap.width + x) + 3], 0) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace platform
