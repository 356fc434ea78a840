#include "engine/text/GlyphAtlas.h"

#include <optional>

#include "engine/Application.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;

constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;
constexpr float kRasterSizesPerOctave = 3;
/// Glyphs do not lie on whole pixels, which blurs small ones unless they are drawn larger than they are shown.
constexpr float kOversampling = 1.5f;
constexpr float kOversampledUpTo = 64;

}  // namespace

/// A page that is filled in rows, each holding glyphs of about one height.
class GlyphAtlas::ShelfPage final : public Page {
public:
    std::int64_t lastUsedFrame = 0;

    /// Takes the bitmap and tells where its top left corner went; nothing when there is no room.
    std::optional<glm::ivec2> Place(platform::Bitmap& bitmap) {
        auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& row) {
            const bool suits = bitmap.height <= row.height && bitmap.height * 3 >= row.height * 2;
            return suits && row.used + bitmap.width <= kPageSize;
        });
        if (shelf == m_shelves.end()) {
            const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
            if (top + bitmap.height > kPageSize || bitmap.width > kPageSize) return {};
            shelf = m_shelves.insert(shelf, {top, std::min(bitmap.height * 9 / 8, kPageSize - top)});
        }
        const glm::ivec2 corner(shelf->used, shelf->top);
        shelf->used += bitmap.width;
        m_unsent.emplace_back(corner, std::move(bitmap));
        return corner;
    }

    /// The old pixels may stay: every glyph brings its own clear margin.
    void Wipe() {
        m_shelves.clear();
        m_unsent.clear();
    }

    platform::Texture& GetTexture(platform::Renderer& renderer) override {
        if (!m_texture) {
            m_texture = renderer.CreateTexture(
                {kPageSize, kPageSize, std::vector<std::uint8_t>(std::size_t{4} * kPageSize * kPageSize)});
        }
        for (const auto& [corner, bitmap] : m_unsent) m_texture->Update(corner.x, corner.y, bitmap);
        m_unsent.clear();
        return *m_texture;
    }

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    std::vector<Shelf> m_shelves;
    std::vector<std::pair<glm::ivec2, platform::Bitmap>> m_unsent;
    std::unique_ptr<platform::Texture> m_texture;
};

GlyphAtlas::GlyphAtlas(Application& application) : m_fonts(application.Service<platform::Fonts>()) {}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::RasterSize(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kOversampledUpTo));
    const float octaves = std::log2(std::clamp(wanted, kSmallestRaster, kLargestRaster));
    return static_cast<int>(std::lround(std::exp2(std::ceil(octaves * kRasterSizesPerOctave) / kRasterSizesPerOctave)));
}

GlyphAtlas::Picture GlyphAtlas::Get(platform::GlyphId glyph, int rasterSize, float spread) {
    const Key key{glyph, rasterSize, spread};
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) found = m_pictures.emplace(key, Add(key)).first;
    static_cast<ShelfPage*>(found->second.page)->lastUsedFrame = FrameCount();
    return found->second;
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
    const auto pixelsPerEm = static_cast<float>(key.rasterSize);
    platform::GlyphPicture drawn = m_fonts.Rasterize(key.glyph, pixelsPerEm, key.spread);
    const Vec2 size(drawn.bitmap.width, drawn.bitmap.height);

    auto corner = m_filling ? m_filling->Place(drawn.bitmap) : std::nullopt;
    if (!corner) {
        m_filling = &EmptyPage();
        corner = m_filling->Place(drawn.bitmap);
    }
    if (!corner) return {m_filling};  // Wider than a page: it is left out.

    // Half a pixel in from the edges, so that sampling never reaches a neighbour.
    const Vec2 lowerLeft(0.5f, size.y - 0.5f);
    const Vec2 upperRight(size.x - 0.5f, 0.5f);
    const auto uv = [&](Vec2 pixel) { return (Vec2(*corner) + pixel) / float{kPageSize}; };
    const auto place = [&](Vec2 pixel) { return (Vec2(drawn.left, drawn.top) + pixel * Vec2(1, -1)) / pixelsPerEm; };
    return {m_filling, {uv(lowerLeft), uv(upperRight)}, {place(lowerLeft), place(upperRight)}};
}

GlyphAtlas::ShelfPage& GlyphAtlas::EmptyPage() {
    const auto oldest = std::ranges::min_element(m_pages, {}, [](const auto& page) { return page->lastUsedFrame; });
    if (m_pages.size() < kMaxPages || (*oldest)->lastUsedFrame == FrameCount()) {
        return *m_pages.emplace_back(std::make_unique<ShelfPage>());
    }
    std::erase_if(m_pictures, [&](const auto& entry) { return entry.second.page == oldest->get(); });
    (*oldest)->Wipe();
    return **oldest;
}

}  // namespace engine
