/*
 * Supplies the small building blocks for the board's templates: lists of sprites looked up by
 * name, and children that show a picture, take touches or mask a cell. Collider and mask share one
 * cell size.
 */
#include "scenes/stage/BoardParts.h"

#include <fmt/core.h>

#include "engine/Input.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/widgets/UIMask.h"
#include "match/MatchTypes.h"

namespace board_parts {
namespace {

const Vec2 kCellSize{MatchDefine::BoardWidth, MatchDefine::BoardHeight};

}  // namespace

Sprites PerColor(std::string_view prefix) {
    Sprites sprites;
    // The names are dropped from the result, so this order is all that links a sprite to its
    // colour: red is at 0, orange at 5.
    for (const char* color : {"red", "yellow", "green", "blue", "purple", "orange"}) {
        sprites.push_back(engine::GetSprite(fmt::format("{}{}", prefix, color)));
    }
    return sprites;
}

Sprites Numbered(std::string_view prefix, int count) {
    Sprites sprites;
    for (int number = 1; number <= count; ++number) {
        // Numbers start at 1 and are padded to two digits, so index 0 holds "01". A count of 0
        // gives an empty list.
        sprites.push_back(engine::GetSprite(fmt::format("{}{:02}", prefix, number)));
    }
    return sprites;
}

SpriteRenderer& AddPicture(Node& parent, std::string name, const Sprite* sprite) {
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite);
}

void AddCellCollider(Node& node) {
    node.SetSize(kCellSize).Add<engine::HitArea>();
}

UIMask& AddCellMask(Node& parent) {
    auto& mask = parent.AddChild("Mask").Add<UIMask>();
    mask.size = kCellSize;
    // A default that the caller may replace, as BuildBelt does with 0.05.
    mask.depth = 0.01f;
    mask.createBoxCollider = false;
    return mask;
}

}  // namespace board_parts
