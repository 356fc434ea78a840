/*
 * Typesets a string into a mesh and draws it in up to three coats from glyph pictures in the
 * shared atlas. Mesh keeps the typeset result until the style, the bend or the node's box calls
 * for a new one, and both Draw and LinkAt go through it. Draw picks one raster size for all coats,
 * and DrawCoat then places each glyph and rule.
 */
#include "engine/text/Text.h"

#include <array>
#include <utility>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/draw/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMesh.h"
#include "platform/Settings.h"

namespace engine {
namespace {

constexpr const char* kDefaultFace = "Quicksand Bold";

std::string InstalledFace(const std::string& font) {
    const std::string setting = "fonts." + font;
    return App().Settings().Has(setting) ? App().Settings().Text(setting) : kDefaultFace;
}

/// How much the node and its parents enlarge it, the canvas's fitting to the screen aside.
float TotalScale(const Node& node) {
    float scale = 1;
    const Node* canvas = &node.GetScene().Canvas();
    for (const Node* at = &node; at && at != canvas; at = at->Parent()) scale *= std::abs(at->LocalScale().y);
    return scale;
}

/// One pass over a whole text: its shadow, its outline or its body.
struct Coat {
    Color color;
    float spread = 0;  ///< Ems.
    float drop = 0;    ///< Ems.
    Color footTint = kWhite;
    bool takesMarkup = false;

    Color ColorFor(const std::optional<Color>& marked) const {
        // Marked colours take over the coat's alpha, so marked words fade along with the rest of
        // the text.
        return takesMarkup && marked ? marked->WithAlpha(color.a) : color;
    }
};

void DrawQuad(Painter& painter, Page* page, const Rect& place, const Rect& uv, const Affine& transform, Color bottom,
              Color top) {
    const std::array<Corner, 4> corners{{
        {transform * place.min, uv.min, bottom},
        {transform * Vec2(place.max.x, place.min.y), {uv.max.x, uv.min.y}, bottom},
        {transform * place.max, uv.max, top},
        {transform * Vec2(place.min.x, place.max.y), {uv.min.x, uv.max.y}, top},
    }};
    painter.DrawPolygon(page, corners);
}

void DrawCoat(Painter& painter, const TextMesh& mesh, int rasterSize, const Coat& coat) {
    if (coat.color.a <= 0) return;
    auto& atlas = App().Service<GlyphAtlas>();
    // The drop is in ems, so it grows with the type: 0.1 at size 30 lowers the coat by 3 units.
    const Affine lowered = Affine::From({0, -coat.drop * mesh.size});
    for (const TextMesh::Glyph& glyph : mesh.glyphs) {
        const GlyphAtlas::Picture picture = atlas.Get(glyph.id, rasterSize, coat.spread);
        const Color color = coat.ColorFor(glyph.color);
        // Heights are in ems from the baseline: the full foot tint applies at 0 and the plain
        // colour at kCapHeight.
        const auto shade = [&](float y) { return Lerp(color * coat.footTint, color, y / TextMesh::kCapHeight); };
        // Read from the right: ems are scaled to the mesh's size and moved to the glyph's origin,
        // then the glyph's own transform applies, and the drop comes last so that it moves the
        // whole coat alike.
        const Affine placement = lowered * glyph.transform * Affine::From(glyph.origin, 0, Vec2(mesh.size));
        DrawQuad(painter, picture.page, picture.place, picture.uv, placement, shade(picture.place.min.y),
                 shade(picture.place.max.y));
    }
    // Rules have no picture in the atlas to carry the spread, so their boxes are enlarged instead:
    // a spread of 0.2 at size 30 adds 3 units on each side.
    const float growth = coat.spread * mesh.size / 2;
    for (const TextMesh::Rule& rule : mesh.rules) {
        const Color color = coat.ColorFor(rule.color);
        DrawQuad(painter, nullptr, {rule.area.min - growth, rule.area.max + growth}, {}, lowered, color, color);
    }
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : m_text(std::move(text)) {
    SetStyle(style);
}

Text::~Text() = default;

void Text::SetStyle(const TextStyle& style) {
    m_style = style;
    m_isStale = true;
    SetColor(style.color);
}

void Text::SetBend(std::function<void(TextMesh&)> bend) {
    m_bend = std::move(bend);
    m_isStale = true;
}

TextMesh Text::SetIn(const Rect& box, bool bestFit) const {
    return Typeset(App().Service<platform::Fonts>(), m_text,
                   {.box = box,
                    .alignment = m_alignment,
                    .size = m_style.size,
                    .margin = m_style.outlineWidth,
                    .wraps = m_wraps,
                    .shrinksToFit = bestFit,
                    .font = InstalledFace(m_font),
                    .language = m_language});
}

const TextMesh& Text::Mesh() {
    const Rect box = GetNode().LocalRect();
    // The box is compared at each call, so resizing the node needs no notice. A rebuild replaces
    // the mesh, which ends references from earlier calls, and the bend runs once on each new mesh,
    // never twice on the same one.
    if (m_isStale || box.min != m_meshBox.min || box.max != m_meshBox.max) {
        m_mesh = std::make_unique<TextMesh>(SetIn(box, m_isBestFit));
        if (m_bend) m_bend(*m_mesh);
        m_meshBox = box;
        m_isStale = false;
    }
    return *m_mesh;
}

Vec2 Text::PreferredSize() const {
    // Measured without best fit, so a text that was shrunk still reports the room it needs at its
    // styled size. An outline of 0.1 at size 30 adds 6 units to both width and height.
    return SetIn(GetNode().LocalRect(), false).bounds.Size() + Vec2(2 * m_style.outlineWidth * m_style.size);
}

std::string Text::LinkAt(Vec2 point) {
    for (const TextMesh::Link& link : Mesh().links) {
        if (link.area.Contains(point)) return link.name;
    }
    return {};
}

// While the scale changes from frame to frame the glyphs at hand are stretched; new ones are made once it rests.
float Text::SteadyDensity(const Painter& painter) {
    const float scale = TotalScale(GetNode());
    // Rest means the same scale as at the previous call, so this must run only once per frame; a
    // second call would take a moving text for a resting one.
    const bool rests = std::exchange(m_lastScale, scale) == scale;
    if (rests) m_restingScale = scale;
    // Dividing by `scale` takes out the node's own enlargement. At 3 pixels per unit and scale
    // 1.5, a moving text that last rested at 1 gets 2, and 3 once it rests. The lower bound of 1
    // keeps a text that rested small from growing out of tiny glyphs.
    return painter.PixelsPerUnit() / scale * (rests ? scale : std::max(m_restingScale, 1.f));
}

void Text::Draw(Painter& painter) {
    const float alpha = GetColor().a;
    if (m_text.empty() || alpha <= 0 || painter.PixelsPerUnit() <= 0) return;
    const TextMesh& mesh = Mesh();
    const int rasterSize = GlyphAtlas::RasterSize(mesh.size * SteadyDensity(painter));
    const auto draw = [&](const Coat& coat) { DrawCoat(painter, mesh, rasterSize, coat); };

    // The edges fade faster than the body, or they would show through it and darken it.
    const Color edge = m_style.outlineColor * kWhite.WithAlpha(alpha * alpha);
    const float outline = m_style.outlineWidth;
    painter.SetAdditive(IsAdditive());
    // Later coats cover earlier ones, so the order runs from the back: shadow, outline, body.
    if (m_style.shadowDrop > 0) draw({.color = edge, .spread = outline, .drop = m_style.shadowDrop});
    if (outline > 0) draw({.color = edge, .spread = outline});
    draw({.color = GetColor(), .footTint = m_style.footTint, .takesMarkup = true});
}

}  // namespace engine
