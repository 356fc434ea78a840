/*
 * Turns the sheets under Art/ into atlas pages and a text index of where each sprite lies. The
 * whole layout is worked out first from the sprites' pixel sizes, and clashing names are refused
 * before any page is drawn. Only then are sprites rasterised and pages drawn, both in parallel and
 * with the cache at hand. The sprite pointers that pass between these steps point into the vector
 * of pages, which must stay alive and unchanged until the work is done.
 */
#include "pack/Art.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "pack/Atlas.h"
#include "pack/Picture.h"
#include "pack/Work.h"

namespace pack {
namespace {

/// The sprites that the folder's `<atlas>.atlas` files send to an atlas of that name instead of the folder's own: one
/// name a line, `#` for a comment. Each name, and where it was read, by the atlas it goes to.
std::map<std::string, std::pair<std::string, std::string>> ReadAtlasLists(const Path& folder) {
    std::map<std::string, std::pair<std::string, std::string>> atlasOf;
    for (const Path& list : ListFiles(folder, ".atlas")) {
        std::istringstream lines(ReadFile(list));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            // Without a `#`, find gives npos and substr keeps the whole line. The line "a b # c"
            // lists a and b.
            std::istringstream words(line.substr(0, line.find('#')));
            for (std::string name; words >> name;) {
                const std::string place = fmt::format("{}:{}", list.c_str(), number);
                // The map spans all lists of the folder, so a name is refused whether it comes
                // twice in one list or once in each of two.
                if (!atlasOf.emplace(name, std::pair(list.stem().string(), place)).second) {
                    throw std::runtime_error(fmt::format("{}: sprite \"{}\" is listed twice", place, name));
                }
            }
        }
    }
    return atlasOf;
}

std::vector<Page> LayOutAtlases(const Path& artFolder) {
    const SheetReader reader(artFolder);
    std::vector<Page> pages;
    std::map<std::string, Path> folderOf;
    for (const Path& folder : ListFolders(artFolder)) {
        auto atlasOf = ReadAtlasLists(folder);
        std::map<std::string, std::vector<Sprite>> atlases;
        for (const Path& sheet : ListFiles(folder, ".svg")) {
            for (Sprite& sprite : reader.Read(sheet)) {
                const auto listed = atlasOf.find(sprite.name);
                const std::string atlas = listed == atlasOf.end() ? folder.filename().string() : listed->second.first;
                // Entries are struck off as their sprites turn up, so whatever remains after the
                // last sheet names a sprite that does not exist here.
                if (listed != atlasOf.end()) atlasOf.erase(listed);
                atlases[atlas].push_back(std::move(sprite));
            }
        }
        if (!atlasOf.empty()) {
            const auto& [name, listed] = *atlasOf.begin();
            throw std::runtime_error(fmt::format("{}: there is no sprite \"{}\" in this folder", listed.second, name));
        }
        for (auto& [atlas, sprites] : atlases) {
            // Page files are named after the atlas alone, so two folders making the same atlas
            // would both claim "<atlas>-0.png". This happens when folder "board" has a list
            // "ui.atlas" and a folder "ui" has sprites of its own.
            if (const auto [other, isNew] = folderOf.emplace(atlas, folder); !isNew) {
                throw std::runtime_error(fmt::format("{}: the atlas \"{}\" is also made in {}", folder.c_str(), atlas,
                                                     other->second.c_str()));
            }
            std::ranges::move(LayOutAtlas(atlas, sprites), std::back_inserter(pages));
        }
    }
    return pages;
}

std::vector<const Sprite*> UniqueSprites(const std::vector<Page>& pages) {
    std::vector<const Sprite*> sprites;
    std::map<std::string, std::string> places;
    for (const Page& page : pages) {
        for (const auto& [sprite, x, y] : page.placements) {
            // Sprite names must be unique across all atlases, not just within one, since an index
            // line starts with the name.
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
    // The recipe holds the page size and each sprite's position and own recipe, so moving one
    // sprite by a pixel gives a new file. The page's name is left out because it does not affect
    // the pixels.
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
            // The last field is the joined border: `:g` applies to each of its numbers, and they
            // end the line as separate fields.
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
