/*
 * Splits tagged text into plain characters and a list of spans in one pass. The constructor hands
 * each bracketed piece to ApplyTag, which appends a span at the current end of the plain text;
 * SpanAt later finds the span that covers a byte.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000}, {"red", 0xff0000},
    {"green", 0x00c000}, {"blue", 0x0000ff},  {"yellow", 0xffeb04},
};

constexpr Color kAnchorColor = Color::Hex(0x1c6fd0);

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The end check refuses digits that stop early: in "#12g456" parsing halts at the g.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return {};
    return Color::Hex(rgb);
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

Markup::Markup(std::string_view text) {
    std::vector<Color> colors;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // A refused piece gives up only its "<", and scanning goes on right behind it. In "a < b
        // <s>c" the first try is " b <s", which is no tag; the real <s> is still found afterwards.
        if (end != std::string_view::npos && ApplyTag(text.substr(i + 1, end - i - 1), colors)) {
            i = end;
        } else {
            m_plain += text[i];
        }
    }
}

bool Markup::ApplyTag(std::string_view tag, std::vector<Color>& colors) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));

    // Starts from the state in force, so a tag changes only its own part. The list begins with one
    // span, so there is always a last one.
    Span span = m_spans.back();
    if (const auto color = ParseColor(value); color && name == "color") {
        colors.push_back(*color);
    } else if (tag == "/color") {
        if (!colors.empty()) colors.pop_back();
    } else if (tag == "s" || tag == "/s") {
        span.isStruck = tag == "s";
    } else if (name == "link" || name == "a href" || tag == "/link" || tag == "/a") {
        span.link = value;
    } else {
        return false;
    }
    span.start = m_plain.size();
    span.color = colors.empty() ? std::nullopt : std::optional(colors.back());
    if (!span.color && name == "a href") span.color = kAnchorColor;
    m_spans.push_back(std::move(span));
    return true;
}

const Markup::Span& Markup::SpanAt(std::size_t byte) const {
    // Tags in a row give spans with equal starts, and the last one wins: with starts 0, 2, 2 and
    // 5, byte 3 gets the second 2.
    return *std::prev(std::ranges::upper_bound(m_spans, byte, {}, &Span::start));
}

}  // namespace engine
