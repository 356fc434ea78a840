#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/Sprite.h"
#include "platform/Fonts.h"

namespace engine {

class Application;

/// The pictures of the glyphs in use, drawn on demand onto a few pages. When those are full, the page that has gone
/// unused the longest is wiped, so memory stays bounded however many texts and sizes pass by.
class GlyphAtlas {
public:
    struct Picture {
        Page* page = nullptr;
        Rect uv;     ///< `min` belongs to the lower left corner.
        Rect place;  ///< Ems from the glyph's origin.
    };

    /// Exceeded only when a single frame shows more than they hold.
    static constexpr std::size_t kMaxPages = 6;

    explicit GlyphAtlas(Application& application);
    ~GlyphAtlas();

    /// The size at which to ask for glyphs that will be shown at that many pixels to the em. Near sizes share one.
    static int RasterSize(float pixelsPerEm);
    /// Good for the current frame. `spread` is as for `platform::Fonts::Rasterize`.
    Picture Get(platform::GlyphId glyph, int rasterSize, float spread);

    std::size_t PageCount() const { return m_pages.size(); }
    std::size_t GlyphCount() const { return m_pictures.size(); }

private:
    class ShelfPage;
    struct Key {
        platform::GlyphId glyph;
        int rasterSize;
        float spread;

        auto operator<=>(const Key&) const = default;
    };

    Picture Add(const Key& key);
    ShelfPage& EmptyPage();

    platform::Fonts& m_fonts;
    std::vector<std::unique_ptr<ShelfPage>> m_pages;
    ShelfPage* m_filling = nullptr;
    std::map<Key, Picture> m_pictures;
};

}  // namespace engine
