#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "platform/Graphics.h"

namespace engine {

class Application;

/// Every sprite of the game, read from the index that the packer writes. A page's picture is loaded when it is first
/// drawn and let go when it has not been for a while, so a screen costs the memory of only what it shows.
class SpriteAtlas {
public:
    /// Throws `std::runtime_error` when the index is missing or damaged.
    explicit SpriteAtlas(Application& application);
    ~SpriteAtlas();

    const Sprite* Find(std::string_view name) const;
    /// Reads the picture of one of its sprites from disk.
    platform::Bitmap LoadPixels(const Sprite& sprite) const;
    void ReleaseIdlePages();
    /// Lets the texture of the sprite's page go now rather than once it has been idle for a while, for a screen that
    /// is not shown again. A frame that draws from the page makes it anew.
    void LetGo(const Sprite& sprite);
    /// Whether the sprite's page has its texture.
    bool IsHeld(const Sprite& sprite) const;

private:
    class FilePage;

    /// Null when the sprite's page is not one of the atlas's.
    FilePage* PageOf(const Sprite& sprite) const;

    std::map<std::string, std::unique_ptr<FilePage>> m_pages;
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

/// Starts decoding the pages of these sprites before there is an atlas, so that a first frame drawn from them does
/// not wait as long. Sprites that the index lacks are passed over.
void ReadPagesAhead(const std::filesystem::path& resourceFolder, std::span<const std::string_view> sprites);

}  // namespace engine
