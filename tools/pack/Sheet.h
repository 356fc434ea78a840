#pragma once

#include <array>
#include <memory>
#include <set>

#include "pack/Cache.h"
#include "pack/Xml.h"

namespace pack {

/// The SVG that the sprites of one sheet, in one colouring, are drawn from.
struct Drawing {
    std::string markup;
    std::string digest;
};

/// One symbol of a sheet. Lengths are in art units unless they say otherwise.
struct Sprite {
    std::string name;
    std::string place;  ///< "file:line", for messages
    double width = 0;
    double height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double pivotX = 0.5;             ///< 0 at the left, 1 at the right
    double pivotY = 0.5;             ///< 0 at the bottom, 1 at the top
    std::array<double, 4> border{};  ///< left, top, right, bottom
    std::shared_ptr<const Drawing> drawing;

    /// Changes whenever the sprite's pixels may.
    std::string Recipe() const;
    /// The sprite as a PNG file in the cache.
    Path Rasterise(const Cache& cache) const;
};

/// Finds the sprites in the sheets of an art folder, whose shared definitions and palettes it applies.
class SheetReader {
public:
    explicit SheetReader(Path artFolder);

    std::vector<Sprite> Read(const Path& sheet) const;

private:
    /// The file once for each row of its palette, or just once if it has none.
    std::vector<XmlDocument> ReadColourings(const Path& file) const;
    void CheckIds(const XmlDocument& document, const Path& file) const;

    Path m_artFolder;
    std::string m_sharedMarkup;
    std::set<std::string> m_sharedIds;
};

}  // namespace pack
