#include "pack/Atlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_rect_pack.h>

namespace pack {
namespace {

/// Large enough for all that is on the board, so that the board is one draw call however its sprites are mixed.
constexpr int kPageSide = 4096;
constexpr int kLargestSide = kPageSide - 2 * kSpriteMargin;
constexpr int kLargestSharedSide = 1000;

/// (left, top) is the corner of the sprite's margin.
void Put(Page& page, const Sprite& sprite, int left, int top) {
    page.placements.push_back({sprite, left + kSpriteMargin, top + kSpriteMargin});
    page.width = std::max(page.width, left + sprite.pixelWidth + 2 * kSpriteMargin);
    page.height = std::max(page.height, top + sprite.pixelHeight + 2 * kSpriteMargin);
}

/// Takes as many of the waiting boxes as fit on one page. A box's id is an index into `sprites`.
Page FillPage(std::vector<stbrp_rect>& waiting, const std::vector<Sprite>& sprites) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    Page page;
    for (const stbrp_rect& box : waiting) {
        if (box.was_packed) Put(page, sprites[box.id], box.x, box.y);
    }
    std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    return page;
}

}  // namespace

std::vector<Page> LayOutAtlas(const std::string& atlas, const std::vector<Sprite>& sprites) {
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (int index = 0; index < std::ssize(sprites); ++index) {
        const Sprite& sprite = sprites[index];
        const int side = std::max(sprite.pixelWidth, sprite.pixelHeight);
        if (side > kLargestSide) {
            throw std::runtime_error(
                fmt::format("{}: sprite \"{}\" is {} pixels long and a page holds {}: lower its data-scale",
                            sprite.place, sprite.name, side, kLargestSide));
        }
        if (side > kLargestSharedSide) {
            Put(pages.emplace_back(), sprite, 0, 0);
        } else {
            waiting.push_back(
                {.id = index, .w = sprite.pixelWidth + 2 * kSpriteMargin, .h = sprite.pixelHeight + 2 * kSpriteMargin});
        }
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting, sprites));
    for (int number = 0; Page & page : pages) page.file = fmt::format("{}-{}.png", atlas, number++);
    return pages;
}

}  // namespace pack
