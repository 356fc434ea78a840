#include "pack/Art.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "pack/Atlas.h"
#include "pack/Picture.h"
#include "pack/Work.h"

namespace pack {
namespace {

std::vector<Page> LayOutAtlases(const Path& artFolder) {
    const SheetReader reader(artFolder);
    std::vector<Page> pages;
    for (const Path& folder : ListFolders(artFolder)) {
        std::vector<Sprite> sprites;
        for (const Path& sheet : ListFiles(folder, ".svg"))
            std::ranges::move(reader.Read(sheet), std::back_inserter(sprites));
        std::ranges::move(LayOutAtlas(folder.filename(), sprites), std::back_inserter(pages));
    }
    return pages;
}

std::vector<const Sprite*> UniqueSprites(const std::vector<Page>& pages) {
    std::vector<const Sprite*> sprites;
    std::map<std::string, std::string> places;
    for (const Page& page : pages) {
        for (const auto& [sprite, x, y] : page.placements) {
            if (const auto [other, isNew] = places.emplace(sprite.name, sprite.place); !isNew) {
                throw std::runtime_error(
                    fmt::format("{}: sprite \"{}\" is also drawn at {}", sprite.place, sprite.name, other->second));
            }
            sprites.push_back(&sprite);
        }
    }
    return sprites;
}

Path DrawPage(const Page& page, const Cache& cache) {
    std::string recipe = fmt::format("page {} {}", page.width, page.height);
    for (const auto& [sprite, x, y] : page.placements) recipe += fmt::format("\n{} {} {}", x, y, sprite.Recipe());
    return cache.Get(recipe, ".png", [&](const Path& png) {
        Picture picture(page.width, page.height);
        for (const auto& [sprite, x, y] : page.placements) {
            picture.Paste(Picture::Load(sprite.Rasterise(cache)), x, y, kSpriteMargin);
        }
        picture.Save(png);
    });
}

std::string Index(const std::vector<Page>& pages) {
    std::string index;
    for (const Page& page : pages) {
        for (const auto& [sprite, x, y] : page.placements) {
            index += fmt::format("{} {} {} {} {} {} {} {} {:g} {:g} {:g} {:g} {:g}\n", sprite.name, page.file,
                                 page.width, page.height, x, y, sprite.pixelWidth, sprite.pixelHeight, sprite.width,
                                 sprite.height, sprite.pivotX, sprite.pivotY, fmt::join(sprite.border, " "));
        }
    }
    return index;
}

}  // namespace

void PackArt(const Path& assets, const Cache& cache, Output& output) {
    const std::vector<Page> pages = LayOutAtlases(assets / "Art");
    const std::vector<const Sprite*> sprites = UniqueSprites(pages);
    // Ahead of the pages, which are too few and too unequal to keep every core busy.
    ParallelFor(sprites.size(), [&](std::size_t i) { sprites[i]->Rasterise(cache); });
    ParallelFor(pages.size(), [&](std::size_t i) { output.Copy("Art/" + pages[i].file, DrawPage(pages[i], cache)); });
    output.Write("Art/sprites.txt", Index(pages));
}

}  // namespace pack
