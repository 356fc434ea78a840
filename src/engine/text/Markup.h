#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// A text taken apart into its characters and what its tags say about them. The tags are `<color=yellow>` or
/// `<color=#rrggbb>`, `<s>` for striking through, and `<link=NAME>`, each ended by `</color>`, `</s>` or `</link>`.
/// `<a href=NAME>` and `</a>` make a blue link. Anything else in angle brackets is ordinary text.
class Markup {
public:
    /// What holds from one byte of the plain text up to the next span.
    struct Span {
        std::size_t start = 0;
        std::optional<Color> color;
        bool isStruck = false;
        std::string link;
    };

    explicit Markup(std::string_view text = {});

    const std::string& Plain() const { return m_plain; }
    const Span& SpanAt(std::size_t byte) const;

private:
    /// False when it is no tag of ours. `colors` are those of the colour tags still open.
    bool ApplyTag(std::string_view tag, std::vector<Color>& colors);

    std::string m_plain;
    std::vector<Span> m_spans{1};
};

}  // namespace engine
