#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

/// One shape of one installed face. It means something only to the `Fonts` that gave it out.
struct GlyphId {
    std::uint16_t face = 0;
    std::uint32_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// A glyph on its line. Measures are ems, from the start of the line's baseline, with y upwards.
struct ShapedGlyph {
    GlyphId id;
    float x = 0;
    float y = 0;
    float advance = 0;
    bool hasInk = false;
    std::size_t source = 0;  ///< The byte of the text at which its character begins.
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;  ///< Ems, without the space at which the line was wrapped.
};

struct ShapingOptions {
    /// An installed family and its style, such as "Quicksand Bold". What it lacks is taken from other families.
    std::string font;
    /// A tag such as "ko" or "zh-tw", which chooses regional forms and where lines may break.
    std::string language;
    /// Ems; 0 breaks lines only at line feeds.
    float wrapWidth = 0;
    /// Whether a word wider than that is cut, or left to stick out.
    bool cutsWords = false;
};

/// A glyph in white, with a clear margin around it.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;  ///< Pixels from the glyph's origin to the bitmap's left edge,
    int top = 0;   ///< and up to its top edge.
};

/// Sets texts in the machine's fonts and draws their glyphs, thickening the slender faces for a plump look.
/// Making one reads the machine's font configuration, which takes a moment.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Characters are set from left to right in the order given: right-to-left text must already be in display order.
    /// Bytes that are not UTF-8 show as question marks.
    std::vector<ShapedLine> Shape(std::string_view text, const ShapingOptions& options);
    /// `spread` grows the shape by that many ems all round, with round corners.
    GlyphPicture Rasterize(GlyphId glyph, float pixelsPerEm, float spread) const;

    /// What a character that no installed font has is shaped as. It has no ink.
    static constexpr std::uint32_t kMissingGlyph = 0;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace platform
