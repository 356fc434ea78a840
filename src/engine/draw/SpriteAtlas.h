#pragma once

#include <map>
#include <memory>
#include <string>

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

private:
    class FilePage;

    std::map<std::string, std::unique_ptr<FilePage>> m_pages;
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

}  // namespace engine
