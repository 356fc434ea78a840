#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Graphic.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct TextMesh;

/// Shows a text in its node's rectangle, on the canvas or in the world: centred and wrapped unless told otherwise.
/// A rectangle without width or height sets no limit that way. The text may hold the tags of `Markup`.
///
/// The setters only store. The text is set when it is drawn or measured, so a run without drawing needs no fonts.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text) { Change(m_text, text); }

    /// Also sets the colour.
    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size) { Change(m_style.size, size); }
    Color OutlineColor() const { return m_style.outlineColor; }
    void SetOutlineColor(Color color) { m_style.outlineColor = color; }

    /// A name of the settings' "fonts"; empty for the default face.
    const std::string& Font() const { return m_font; }
    void SetFont(std::string_view name) { Change(m_font, name); }
    /// A tag such as "ko" or "zh-tw", which chooses regional forms and where lines may break.
    void SetLanguage(std::string_view tag) { Change(m_language, tag); }

    /// One of the points of `anchor`.
    void SetAlignment(Vec2 alignment) { Change(m_alignment, alignment); }
    void SetWrapping(bool wraps) { Change(m_wraps, wraps); }
    /// With best fit, the font size is only the largest: the text shrinks until it fits the rectangle.
    void SetBestFit(bool bestFit) { Change(m_isBestFit, bestFit); }

    /// Has `bend` move the glyphs each time the text has been set anew. An empty one leaves them straight.
    void SetBend(std::function<void(TextMesh&)> bend);

    /// The text as it would be drawn now.
    const TextMesh& Mesh();
    /// The room that it takes at its full font size, wrapped at the rectangle's width.
    Vec2 PreferredSize() const;
    /// The name of the link at a point of the node's own space; empty when there is none.
    std::string LinkAt(Vec2 point);

    void Draw(Painter& painter) override;

private:
    template <class Field, class Value>
    void Change(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        m_isStale = true;
    }
    TextMesh SetIn(const Rect& box, bool bestFit) const;
    /// The pixels to a unit that the glyphs should be made for.
    float SteadyDensity(const Painter& painter);

    std::string m_text;
    TextStyle m_style;
    std::string m_font;
    std::string m_language;
    Vec2 m_alignment{0.5f};
    bool m_wraps = true;
    bool m_isBestFit = false;
    std::function<void(TextMesh&)> m_bend;

    std::unique_ptr<TextMesh> m_mesh;
    Rect m_meshBox;
    bool m_isStale = true;
    float m_lastScale = 0;
    float m_restingScale = 1;
};

}  // namespace engine
