/*
 * Reads the sprite index into sprites that point at shared pages, and loads each page's picture
 * only on demand. A page goes from nothing to decoded pixels to a texture; the pixels are dropped
 * once the texture exists, and a released page starts over from its file. Sprites stay in place in
 * their map, so pointers from `Find` hold for as long as the atlas lives.
 */
#include "engine/draw/SpriteAtlas.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Png.h"

namespace engine {
namespace {

constexpr double kIdleSeconds = 20;

std::istream& operator>>(std::istream& in, Vec2& pair) {
    return in >> pair.x >> pair.y;
}

}  // namespace

class SpriteAtlas::FilePage final : public Page {
public:
    // The size comes from the index, so `PendingBytes` can answer without opening the file; a
    // pixel counts four bytes.
    FilePage(std::filesystem::path file, Vec2 size)
        : m_file(std::move(file)), m_bytes(static_cast<std::size_t>(4 * size.x * size.y)) {}

    platform::Bitmap Load() const { return platform::LoadPng(m_file); }
    std::size_t PendingBytes() const override { return m_texture || m_decoded ? 0 : m_bytes; }
    void Decode() override {
        if (!m_decoded) m_decoded = Load();
    }
    platform::Texture& GetTexture(platform::Renderer& renderer) override {
        if (!m_texture) {
            // Does nothing when the page was decoded ahead.
            Decode();
            m_texture = renderer.CreateTexture(*m_decoded);
            m_decoded.reset();
        }
        // Set on each use, not just when the texture is made, as `ReleaseIfIdle` counts from here.
        m_lastDrawn = Now();
        return *m_texture;
    }
    void ReleaseIfIdle() {
        if (Now() - m_lastDrawn > kIdleSeconds) m_texture.reset();
    }
    void Release() {
        m_texture.reset();
        m_decoded.reset();
    }
    bool IsHeld() const { return m_texture != nullptr; }

private:
    std::filesystem::path m_file;
    std::size_t m_bytes;
    std::optional<platform::Bitmap> m_decoded;
    std::unique_ptr<platform::Texture> m_texture;
    double m_lastDrawn = 0;
};

SpriteAtlas::SpriteAtlas(Application& application) {
    const std::filesystem::path& folder = application.GetHost().resourceFolder;
    const auto index = application.ReadResource("Art/sprites.txt");
    if (!index) throw std::runtime_error("The game's resources are missing from " + folder.string());

    std::istringstream lines(*index);
    // One sprite object serves all rows, which works because each pass overwrites every field. The
    // loop ends when no further name can be read; a name with incomplete fields throws.
    for (Sprite sprite; lines >> sprite.name;) {
        std::string file;
        Vec2 pageSize, corner, pixels;
        lines >> file >> pageSize >> corner >> pixels >> sprite.size >> sprite.pivot;
        // The index gives the borders as left, top, right, bottom.
        lines >> sprite.borderMin.x >> sprite.borderMax.y >> sprite.borderMax.x >> sprite.borderMin.y;
        if (!lines) throw std::runtime_error("The game's resources in " + folder.string() + " are damaged");

        // Sprites that name the same file share one page, whose size is taken from the first of
        // them.
        auto& page = m_pages[file];
        if (!page) page = std::make_unique<FilePage>(folder / "Art" / file, pageSize);
        sprite.page = page.get();
        // The index measures from the top left with y downwards, so the lower left corner has the
        // larger v. On a 100x100 page, corner (10, 20) with 30x40 pixels gives (0.1, 0.6) here and
        // (0.4, 0.2) below.
        sprite.uvMin = (corner + Vec2(0, pixels.y)) / pageSize;
        sprite.uvMax = (corner + Vec2(pixels.x, 0)) / pageSize;
        // When a name comes twice, the first sprite stays.
        m_sprites.emplace(sprite.name, sprite);
    }
}

// Defined here because the map's destructor needs the complete `FilePage`.
SpriteAtlas::~SpriteAtlas() = default;

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : &found->second;
}

// Decodes the whole page file anew on each call and leaves the page's own pixels and texture
// alone. The sprite must belong to an atlas, as its page is cast unchecked.
platform::Bitmap SpriteAtlas::LoadPixels(const Sprite& sprite) const {
    const platform::Bitmap page = static_cast<const FilePage*>(sprite.page)->Load();
    const Vec2 pageSize(page.width, page.height);
    // Rounding undoes the small errors of dividing by the page size and multiplying back.
    const glm::ivec2 from(glm::round(sprite.UvAt({0, 1}) * pageSize));
    const glm::ivec2 to(glm::round(sprite.UvAt({1, 0}) * pageSize));
    platform::Bitmap picture{to.x - from.x, to.y - from.y};
    for (int y = from.y; y < to.y; ++y) {
        const auto row = page.pixels.begin() + 4 * (y * page.width + from.x);
        picture.pixels.insert(picture.pixels.end(), row, row + 4 * picture.width);
    }
    return picture;
}

void SpriteAtlas::ReleaseIdlePages() {
    for (const auto& [file, page] : m_pages) page->ReleaseIfIdle();
}

void SpriteAtlas::LetGo(const Sprite& sprite) {
    if (FilePage* page = PageOf(sprite)) page->Release();
}

bool SpriteAtlas::IsHeld(const Sprite& sprite) const {
    const FilePage* page = PageOf(sprite);
    return page && page->IsHeld();
}

// Compares addresses only, so a sprite with a foreign page or none is fine to ask about.
SpriteAtlas::FilePage* SpriteAtlas::PageOf(const Sprite& sprite) const {
    const auto found = std::ranges::find(m_pages, sprite.page, [](const auto& entry) { return entry.second.get(); });
    return found == m_pages.end() ? nullptr : found->second.get();
}

void ReadPagesAhead(const std::filesystem::path& resourceFolder, std::span<const std::string_view> sprites) {
    const std::optional<std::string> index = platform::ReadFile(resourceFolder / "Art/sprites.txt");
    if (!index) return;
    std::istringstream lines(*index);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name, file;
        // Only the first two fields of a line are read; the rest is left for the atlas to check.
        if (fields >> name >> file && std::ranges::find(sprites, name) != sprites.end()) {
            platform::ReadPngAhead(resourceFolder / "Art" / file);
        }
    }
}

const Sprite* FindSprite(std::string_view name) {
    return App().Service<SpriteAtlas>().Find(name);
}

const Sprite* GetSprite(std::string_view name) {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) throw std::runtime_error("There is no sprite named " + std::string(name));
    return sprite;
}

}  // namespace engine
