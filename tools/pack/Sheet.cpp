/*
 * Turns the symbols of SVG sheets into sprites, and a sprite into a PNG by way of the cache.
 * SheetReader loads the shared definitions once; Read then parses a sheet for each colouring,
 * checks its ids, appends the shared markup and measures the symbols. A sprite keeps hold of the
 * drawing it came from, so it can be rasterised after its reader is gone. Both Recipe and
 * Rasterise need that drawing, which is set only after the symbol has been measured.
 */
#include "pack/Sheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "pack/Palette.h"
#include "pack/Picture.h"

namespace pack {
namespace {

// Kept as text because it is an attribute's fallback and is parsed like one.
constexpr const char* kDefaultPixelsPerUnit = "2";

std::string Place(const Path& file, const XmlElement& element) {
    return fmt::format("{}:{}", file.c_str(), element.line);
}

// Reads exactly Count numbers, set apart by commas or spaces: "0,0,64,32" passes for four. Too few
// fail the extraction, as does an empty text, and anything left over is caught as `rest`, so that
// "12px" is refused as well.
template <std::size_t Count>
std::array<double, Count> Numbers(const XmlElement& symbol, const std::string& key, const std::string& fallback = {}) {
    std::string text = symbol.Attribute(key, fallback);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) stream >> number;
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(fmt::format("{} must be {} plain number{}", key, Count, Count == 1 ? "" : "s"));
    }
    return numbers;
}

/// Fills in the sprite's size, pivot and borders.
void Measure(const XmlElement& symbol, const XmlElement& root, Sprite& sprite) {
    const auto [boxX, boxY, boxWidth, boxHeight] = Numbers<4>(symbol, "viewBox");
    const auto [scale] = Numbers<1>(symbol, "data-scale", root.Attribute("data-scale", kDefaultPixelsPerUnit));
    sprite.width = Numbers<1>(symbol, "width")[0];
    sprite.height = Numbers<1>(symbol, "height")[0];
    if (std::min({boxWidth, boxHeight, scale, sprite.width, sprite.height}) <= 0) {
        throw std::runtime_error("sizes must be above 0");
    }
    // Rounded up so that a part of a pixel still gets a whole one: 10.2 units at scale 2 make
    // 20.4, hence 21 pixels.
    sprite.pixelWidth = static_cast<int>(std::ceil(sprite.width * scale));
    sprite.pixelHeight = static_cast<int>(std::ceil(sprite.height * scale));

    sprite.border = Numbers<4>(symbol, "data-border", "0 0 0 0");
    const auto [left, top, right, bottom] = sprite.border;
    if (std::ranges::min(sprite.border) < 0 || left + right > sprite.width || top + bottom > sprite.height) {
        throw std::runtime_error("data-border does not fit the sprite");
    }

    if (const std::string pivot = symbol.Attribute("data-pivot"); pivot == "origin") {
        // Finds the drawing's point (0, 0) within the view box. SVG counts y downwards and the
        // pivot upwards, so y is measured from the bottom edge: the box "-16 -48 32 64" gives
        // 16/32 = 0.5 and (-48 + 64)/64 = 0.25.
        sprite.pivotX = (0 - boxX) / boxWidth;
        sprite.pivotY = (boxY + boxHeight) / boxHeight;
    } else if (!pivot.empty()) {
        throw std::runtime_error("data-pivot can only be \"origin\"");
    }
}

Sprite ReadSymbol(const XmlElement& symbol, const XmlElement& root, const Path& file) {
    Sprite sprite{.name = symbol.Attribute("id"), .place = Place(file, symbol)};
    try {
        // The name goes unescaped into the markup that Rasterise builds. A brace usually means a
        // placeholder for which the palette has no key.
        if (sprite.name.empty() || sprite.name.find_first_of(" \t{}<>&\"#") != std::string::npos) {
            throw std::runtime_error("the id must be one plain word");
        }
        Measure(symbol, root, sprite);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: sprite \"{}\": {}", sprite.place, sprite.name, error.what()));
    }
    return sprite;
}

/// The id that an attribute refers to, as href="#id" or as url(#id); empty if it refers to none.
std::string Reference(const std::string& key, std::string_view value) {
    if (key == "href" && value.starts_with('#')) return std::string(value.substr(1));
    constexpr std::string_view kOpening = "url(#";
    const auto at = value.find(kOpening);
    if (at == std::string_view::npos) return {};
    value.remove_prefix(at + kOpening.size());
    return std::string(value.substr(0, value.find(')')));
}

}  // namespace

// The digest covers the markup of the whole sheet and the shared definitions, so a change to one
// symbol renews all sprites of that drawing.
std::string Sprite::Recipe() const {
    return fmt::format("sprite {} of {} by {}", name, drawing->digest, LIBRSVG_VERSION);
}

Path Sprite::Rasterise(const Cache& cache) const {
    return cache.Get(Recipe(), ".png", [&](const Path& png) {
        // The symbol is drawn at its size in units and stretched to the pixel size. Rounding can
        // change the proportions a little, and without "none" the renderer would keep them and
        // leave a gap at an edge.
        const std::string svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" preserveAspectRatio="none">)"
                        R"(<defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
                        width, height, drawing->markup, name);
        try {
            Picture::Render(svg, pixelWidth, pixelHeight).Save(png);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: sprite \"{}\": {}", place, name, error.what()));
        }
    });
}

SheetReader::SheetReader(Path artFolder) : m_artFolder(std::move(artFolder)) {
    const Path shared = m_artFolder / "shared.svg";
    if (!std::filesystem::exists(shared)) return;
    // With a palette, the definitions of all rows end up in one markup, so an id needs a
    // placeholder to differ by colour.
    for (const XmlDocument& document : ReadColourings(shared)) {
        m_sharedMarkup += document.markup;
        for (const XmlElement& element : document.elements) m_sharedIds.insert(element.Attribute("id"));
    }
}

std::vector<Sprite> SheetReader::Read(const Path& sheet) const {
    std::vector<Sprite> sprites;
    // Spans all colourings: with rows red and blue, the id "gem_{colour}" gives two sprites, while
    // "frame" gives one, drawn with the first row.
    std::set<std::string> names;
    for (const XmlDocument& document : ReadColourings(sheet)) {
        CheckIds(document, sheet);
        // Of two elements with one id the first counts, so a sheet's own definitions hide the shared ones.
        const std::string markup = document.markup + m_sharedMarkup;
        const auto drawing = std::make_shared<const Drawing>(markup, Digest(markup));
        for (const XmlElement& element : document.elements) {
            if (element.name != "symbol") continue;
            Sprite sprite = ReadSymbol(element, document.elements.front(), sheet);
            sprite.drawing = drawing;
            // A name without a placeholder comes up again in every colouring.
            if (names.insert(sprite.name).second) sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

std::vector<XmlDocument> SheetReader::ReadColourings(const Path& file) const {
    const std::string text = ReadFile(file);
    // Parsed once with its placeholders still in place, to learn the palette's name from the root.
    // The text must therefore be well-formed XML even before any value is filled in.
    XmlDocument plain = ParseXml(text, file);
    const std::string palette = plain.elements.front().Attribute("data-palette");
    if (palette.empty()) return {std::move(plain)};

    std::vector<XmlDocument> colourings;
    for (const PaletteRow& row : ReadPalette(m_artFolder / "palettes" / (palette + ".txt"))) {
        colourings.push_back(ParseXml(FillPlaceholders(text, row), file));
    }
    return colourings;
}

// The renderer passes over these faults in silence and draws something else.
void SheetReader::CheckIds(const XmlDocument& document, const Path& file) const {
    // Collected in full before the references are checked, since an element may refer to one
    // further down. Only repeats within the document count as faults; an id that is also a shared
    // one is allowed.
    std::set<std::string> ids;
    for (const XmlElement& element : document.elements) {
        if (const std::string id = element.Attribute("id"); !id.empty() && !ids.insert(id).second) {
            throw std::runtime_error(fmt::format("{}: the id \"{}\" is used twice", Place(file, element), id));
        }
    }
    for (const XmlElement& element : document.elements) {
        for (const auto& [key, value] : element.attributes) {
            const std::string id = Reference(key, value);
            if (id.empty() || ids.contains(id) || m_sharedIds.contains(id)) continue;
            throw std::runtime_error(fmt::format("{}: nothing has the id \"{}\"", Place(file, element), id));
        }
    }
}

}  // namespace pack
