/*
 * Turns text into positioned glyphs with Pango and draws single glyphs with Cairo. Shaping yields
 * lines measured in ems, whose glyphs name their font by its index in a list kept in the shared
 * state. Rasterizing looks the font up by that index, so a glyph must come from the same object
 * that is asked to draw it. Since all measures are relative to the em, one shaping serves every
 * drawing size.
 */
#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

namespace platform {
namespace {

/// Everything is shaped at this one size, unhinted, and scaled afterwards.
constexpr double kShapingPixels = 64;
constexpr float kUnitsPerEm = kShapingPixels * PANGO_SCALE;

/// Ems added all round to the families whose bold is slender. The others would clog.
constexpr std::pair<std::string_view, float> kThickenings[] = {{"Quicksand", 0.022f}, {"NanumSquareRound", 0.019f}};

// Keeps Pango from reordering right-to-left characters. It stands before each paragraph and takes
// three bytes there, which the source offsets have to make up for.
constexpr std::string_view kLeftToRightOverride = "\u202D";

// The function is part of the type, so an owner needs no stored function pointer and cannot be
// given the wrong one at run time.
template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Description = Owned<PangoFontDescription, pango_font_description_free>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

Description Describe(const ShapingOptions& options) {
    Description description(pango_font_description_from_string(options.font.c_str()));
    const char* family = pango_font_description_get_family(description.get());
    // The Korean face has kana too, which would not match the ideographs beside them.
    const bool prefersIdeographs = options.language.starts_with("ja") || options.language.starts_with("zh");
    // The families form a fallback chain with the requested one first: a character missing from
    // one is looked for in the next.
    const std::string families = std::string(family ? family : "") +
                                 ",Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai," +
                                 (prefersIdeographs ? "" : "NanumSquareRound,") + "WenQuanYi Micro Hei";
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_absolute_size(description.get(), kUnitsPerEm);
    return description;
}

// Asks the font that was really chosen, which may be a fallback and not the family requested.
float ThickeningOf(PangoFont* font) {
    const Description description(pango_font_describe(font));
    const char* name = pango_font_description_get_family(description.get());
    for (const auto& [family, thickening] : kThickenings) {
        if (name && name == family) return thickening;
    }
    return 0;
}

// Each faulty byte is replaced by exactly one '?', so offsets into the result also fit the
// caller's text. The check resumes at the replaced byte. Zero bytes count as faults too, which
// lets the layout later read the paragraph as a zero-terminated string.
std::string WithValidBytes(std::string_view text) {
    std::string valid(text);
    for (const char* fault = valid.data(); !g_utf8_validate(fault, valid.data() + valid.size() - fault, &fault);) {
        valid[fault - valid.data()] = '?';
    }
    return valid;
}

/// Korean may break after any syllable by the general rules, but reads far better broken at its spaces.
void KeepWordsWhole(PangoAttrList* attributes, std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        // Two spaces in a row give an empty range, which is passed over. "ab cd" gives the ranges
        // 0 to 2 and 3 to 5, leaving the space between them as the place to break.
        if (end > start) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = start;
            whole->end_index = end;
            pango_attr_list_insert(attributes, whole);
        }
        start = end + 1;
    }
}

Bitmap WhiteThrough(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    Bitmap bitmap{cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    auto out = bitmap.pixels.begin();
    const unsigned char* row = cairo_image_surface_get_data(mask);
    // Rows are advanced by the stride, since Cairo may pad them beyond the width. Each coverage
    // byte goes into all four channels, which makes white with premultiplied alpha.
    for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(mask)) {
        for (int x = 0; x < bitmap.width; ++x) out = std::fill_n(out, 4, row[x]);
    }
    return bitmap;
}

}  // namespace

struct Fonts::State {
    struct Face {
        Owned<PangoFont> font;
        float thickening;
    };

    Owned<PangoContext> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    // Glyph ids hold positions in this list, so it may only grow at its end; removing or
    // reordering entries would make earlier ids draw from another font.
    std::vector<Face> faces;

    std::uint16_t FaceOf(PangoFont* font) {
        // Fonts are compared by address. The reference taken below keeps each one alive, so its
        // address cannot pass to a different font.
        auto found = std::ranges::find(faces, font, [](const Face& face) { return face.font.get(); });
        if (found == faces.end()) {
            faces.push_back({Owned<PangoFont>(g_object_ref(font)), ThickeningOf(font)});
            found = faces.end() - 1;
        }
        return static_cast<std::uint16_t>(found - faces.begin());
    }

    /// `sourceShift` turns a byte of the layout's text into one of the caller's.
    ShapedLine Read(const PangoLayoutLine& line, std::ptrdiff_t sourceShift) {
        ShapedLine shaped;
        for (const GSList* link = line.runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            PangoFont* font = run.item->analysis.font;
            if (!font) continue;
            const std::uint16_t face = FaceOf(font);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = run.glyphs->glyphs[i];
                const float advance = info.geometry.width / kUnitsPerEm;
                // An empty glyph, such as that of an invisible control character, is left out but
                // still moves the position on by its width.
                if (info.glyph != PANGO_GLYPH_EMPTY) {
                    // With this flag set the value is not a glyph index of the font, so it is
                    // replaced and its extents are not asked for; hasInk stays false.
                    const bool isMissing = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
                    PangoRectangle ink{};
                    if (!isMissing) pango_font_get_glyph_extents(font, info.glyph, &ink, nullptr);
                    // In "ab\ncd" the second paragraph starts at 3, so the shift is 3 - 3 = 0, and
                    // 'c', at byte 3 behind the override, maps to byte 3. The override itself can
                    // come out negative in the first paragraph and is held at 0.
                    const std::ptrdiff_t source = run.item->offset + run.glyphs->log_clusters[i] + sourceShift;
                    shaped.glyphs.push_back({.id = {face, isMissing ? kMissingGlyph : info.glyph},
                                             .x = shaped.width + info.geometry.x_offset / kUnitsPerEm,
                                             .y = -info.geometry.y_offset / kUnitsPerEm,
                                             .advance = advance,
                                             .hasInk = ink.width > 0,
                                             .source = static_cast<std::size_t>(std::max<std::ptrdiff_t>(source, 0))});
                }
                shaped.width += advance;
            }
        }
        return shaped;
    }
};

Fonts::Fonts() : m_state(std::make_unique<State>()) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit the outlines and advances to whole pixels at the shaping
    // size, and those errors would be scaled along with the text.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_state->context.get(), options.get());
    pango_context_set_round_glyph_positions(m_state->context.get(), FALSE);
}

Fonts::~Fonts() = default;

std::vector<ShapedLine> Fonts::Shape(std::string_view text, const ShapingOptions& options) {
    pango_context_set_language(m_state->context.get(),
                               pango_language_from_string(options.language.empty() ? "en" : options.language.c_str()));
    const Owned<PangoLayout> layout(pango_layout_new(m_state->context.get()));
    pango_layout_set_font_description(layout.get(), Describe(options).get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_wrap(layout.get(), options.cutsWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // The wrap width is in ems. Zero or less leaves the layout without a width, so lines end only
    // where paragraphs do.
    if (options.wrapWidth > 0) pango_layout_set_width(layout.get(), static_cast<int>(options.wrapWidth * kUnitsPerEm));

    // An override ends with its paragraph, so each paragraph is set on its own.
    const std::string valid = WithValidBytes(text);
    std::vector<ShapedLine> lines;
    // An empty paragraph still yields a line, because the override is laid out, but a newline at
    // the very end adds none: "a\n\nb" gives three lines and "a\n" one.
    for (std::size_t start = 0; start < valid.size();) {
        const std::size_t end = std::min(valid.find('\n', start), valid.size());
        const std::string paragraph = std::string(kLeftToRightOverride) + valid.substr(start, end - start);
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        if (options.language == "ko") KeepWordsWhole(attributes.get(), paragraph);
        // Set anew for each paragraph, even when empty, since the ranges count bytes of that
        // paragraph alone.
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_text(layout.get(), paragraph.c_str(), -1);

        const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(start) - std::ssize(kLeftToRightOverride);
        // The lines belong to the layout and are replaced with its next text, so they are copied
        // out at once.
        for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
            lines.push_back(m_state->Read(*static_cast<const PangoLayoutLine*>(link->data), shift));
        }
        start = end + 1;
    }
    return lines;
}

GlyphPicture Fonts::Rasterize(GlyphId glyph, float pixelsPerEm, float spread) const {
    // Throws std::out_of_range for a face index that was never handed out.
    const State::Face& face = m_state->faces.at(glyph.face);
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(face.font.get()));
    const cairo_glyph_t shape{glyph.index, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font, &shape, 1, &ink);

    const double scale = pixelsPerEm / kShapingPixels;
    const double growth = (face.thickening + spread) * kShapingPixels;
    // Growth is in shaping pixels, the margin in output pixels, with 1.5 more for soft edges. A
    // thickening of 0.022 without spread, at 32 pixels per em, gives a scale of 0.5, a growth of
    // 1.408 and a margin of 2.204.
    const double margin = growth * scale + 1.5;
    const int left = static_cast<int>(std::floor(ink.x_bearing * scale - margin));
    const int top = static_cast<int>(std::floor(ink.y_bearing * scale - margin));
    const int right = static_cast<int>(std::ceil((ink.x_bearing + ink.width) * scale + margin));
    const int bottom = static_cast<int>(std::ceil((ink.y_bearing + ink.height) * scale + margin));

    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top));
    const Canvas canvas(cairo_create(mask.get()));
    // Moving before scaling keeps the shift in whole output pixels, so the returned offsets match
    // the picture exactly.
    cairo_translate(canvas.get(), -left, -top);
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_scaled_font(canvas.get(), font);
    cairo_glyph_path(canvas.get(), &shape, 1);
    // The path is kept because the stroke below uses it again.
    cairo_fill_preserve(canvas.get());
    // Round joins reach no further than the growth, where pointed ones could stick out past the
    // margin.
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    // Half of the stroke falls inside the outline, so twice the growth is needed to gain it
    // outside.
    cairo_set_line_width(canvas.get(), 2 * growth);
    cairo_stroke(canvas.get());
    return {WhiteThrough(mask.get()), left, -top};
}

}  // namespace platform
