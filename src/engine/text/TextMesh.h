#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/Fonts.h"

namespace engine {

/// A text that has been set in its box, in the node's own space.
struct TextMesh {
    /// Ems. Lines are centred on their capitals, whatever the script and the face.
    static constexpr float kCapHeight = 0.7f;
    static constexpr float kLineHeight = 1.22f;

    /// A visible character.
    struct Glyph {
        platform::GlyphId id;
        Vec2 origin{0};
        /// The point of the baseline below its middle.
        Vec2 foot{0};
        std::optional<Color> color;
        /// Applied last, in the node's space. It is how a text is bent.
        Affine transform;
    };
    /// A line through or under some characters.
    struct Rule {
        Rect area;
        std::optional<Color> color;
    };
    struct Link {
        Rect area;
        std::string name;
    };

    /// The em that the text was set at, which best fit may have made smaller than was asked.
    float size = 0;
    int lineCount = 0;
    Rect bounds;
    std::vector<Glyph> glyphs;
    std::vector<Rule> rules;
    std::vector<Link> links;
};

/// Where and how to set a text. A box without width or without height sets no limit that way.
struct TextFrame {
    Rect box;
    Vec2 alignment{0.5f};
    float size = 0;
    /// Ems kept free at both ends of a line, for its outline.
    float margin = 0;
    bool wraps = true;
    bool shrinksToFit = false;
    std::string font;
    std::string language;
};

/// Sets a text, which may hold the tags of `Markup`.
TextMesh Typeset(platform::Fonts& fonts, std::string_view text, const TextFrame& frame);

}  // namespace engine
