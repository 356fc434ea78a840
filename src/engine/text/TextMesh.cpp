/*
 * Turns tagged text into glyphs, rules and link areas placed in the node's space. Typeset takes
 * the tags out, lets Fitter choose a size and break the lines, then walks the lines from the top
 * down while AddLine places their characters. Shaped lines are measured in ems and multiplied by
 * the chosen size only when placed, so one size governs the whole mesh.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/Markup.h"

namespace engine {
namespace {

using Lines = std::vector<platform::ShapedLine>;

/// Best fit goes no lower than this share of the size asked for, and finds the size by halving the range so often.
constexpr float kSmallestFit = 0.3f;
// The range is 0.7 of the size asked for, so six halvings leave about 0.011 of it: for 28, the
// result lies within about 0.3 of the largest size that fits.
constexpr int kFitSteps = 6;

// Ems.
constexpr float kRuleThickness = 0.09f;
constexpr float kStrikeHeight = 0.33f;
constexpr float kUnderlineHeight = -0.17f;

/// Ems. A single line is one em high.
Vec2 Extent(const Lines& lines) {
    if (lines.empty()) return Vec2(0);
    const float widest = std::ranges::max_element(lines, {}, &platform::ShapedLine::width)->width;
    // Three lines take 1 + 2 * 1.22 = 3.44 ems.
    return {widest, 1 + static_cast<float>(lines.size() - 1) * TextMesh::kLineHeight};
}

/// Finds the size and the line breaks with which a text goes into its frame.
class Fitter {
public:
    Fitter(platform::Fonts& fonts, std::string_view text, const TextFrame& frame)
        : m_fonts(fonts), m_text(text), m_frame(frame) {}

    // Only sizes that passed Fits move the lower bound, and that bound is the result. The starting
    // bound itself is not tried, so a text too long even for 0.3 of its size is set at that size
    // and overflows.
    float BestSize() const {
        if (!m_frame.shrinksToFit || Fits(m_frame.size)) return m_frame.size;
        float fitting = m_frame.size * kSmallestFit;
        float tooLarge = m_frame.size;
        for (int i = 0; i < kFitSteps; ++i) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    Lines Shape(float size, bool cutsWords) const {
        // A wrap width of 0 stands for no wrapping, so a box narrower than its margins is held at
        // one em and does not fall to 0 or below.
        const bool wraps = m_frame.wraps && m_frame.box.Size().x > 0;
        return m_fonts.Shape(m_text, {.font = m_frame.font,
                                      .language = m_frame.language,
                                      .wrapWidth = wraps ? std::max(Room(size).x, 1.f) : 0,
                                      .cutsWords = cutsWords});
    }

private:
    /// Ems.
    Vec2 Room(float size) const { return m_frame.box.Size() / size - Vec2(2 * m_frame.margin, 0); }

    // Measures with whole words, so a word wider than the box counts as not fitting and drives the
    // size down. Only the final shaping in Typeset may cut words.
    bool Fits(float size) const {
        const Vec2 box = m_frame.box.Size();
        const Vec2 spare = Room(size) - Extent(Shape(size, false));
        return (box.x <= 0 || spare.x >= 0) && (box.y <= 0 || spare.y >= 0);
    }

    platform::Fonts& m_fonts;
    std::string_view m_text;
    const TextFrame& m_frame;
};

/// `start` is the beginning of the line's baseline.
void AddLine(TextMesh& mesh, const platform::ShapedLine& line, Vec2 start, const Markup& markup) {
    for (const platform::ShapedGlyph& glyph : line.glyphs) {
        const Markup::Span& span = markup.SpanAt(glyph.source);
        const auto at = [&](float x, float y) { return start + Vec2(glyph.x + x, y) * mesh.size; };
        const auto band = [&](float middle, float thickness) {
            return Rect{at(0, middle - thickness / 2), at(glyph.advance, middle + thickness / 2)};
        };
        // Rules and links are added for each character, even one without ink, so an underline runs
        // on through spaces.
        if (glyph.hasInk) mesh.glyphs.push_back({glyph.id, at(0, glyph.y), at(glyph.advance / 2, 0), span.color});
        if (span.isStruck) mesh.rules.push_back({band(kStrikeHeight, kRuleThickness), span.color});
        if (!span.link.empty()) {
            mesh.rules.push_back({band(kUnderlineHeight, kRuleThickness), span.color});
            mesh.links.push_back({band(TextMesh::kCapHeight / 2, TextMesh::kLineHeight), span.link});
        }
    }
}

}  // namespace

TextMesh Typeset(platform::Fonts& fonts, std::string_view text, const TextFrame& frame) {
    // Fitter divides by the size, so nothing may be shaped at zero or less.
    if (frame.size <= 0) return {};
    const Markup markup(text);
    const Fitter fitter(fonts, markup.Plain(), frame);

    TextMesh mesh;
    mesh.size = fitter.BestSize();
    const Lines lines = fitter.Shape(mesh.size, true);
    mesh.lineCount = static_cast<int>(lines.size());

    const Vec2 margin(frame.margin * mesh.size, 0);
    const Vec2 extent = Extent(lines) * mesh.size;
    // The alignment shares out the room left over. With a box 100 wide, margins of 2 and text 60
    // wide, 36 are left, and 0.5 puts the corner at 2 + 18 = 20. For text larger than its box the
    // remainder is negative, and centred text sticks out equally on both sides.
    const Vec2 corner = frame.box.min + margin + (frame.box.Size() - 2.f * margin - extent) * frame.alignment;
    mesh.bounds = {corner, corner + extent};

    // Puts the first baseline 0.85 em below the top, which leaves 0.15 em both above the capitals
    // and below the baseline.
    float baseline = mesh.bounds.max.y - (1 + TextMesh::kCapHeight) / 2 * mesh.size;
    for (const platform::ShapedLine& line : lines) {
        AddLine(mesh, line, {corner.x + (extent.x - line.width * mesh.size) * frame.alignment.x, baseline}, markup);
        baseline -= TextMesh::kLineHeight * mesh.size;
    }
    return mesh;
}

}  // namespace engine
