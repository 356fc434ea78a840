#include "scenes/Look.h"
#include "scenes/map/MapParts.h"
#include "screens/map/BackgroundScrolling.h"
#include "screens/map/Rocking.h"

namespace worldmap {
namespace {

/// Side by side, that many copies of a strip span the widest of screens, with one to spare.
constexpr int kCopies = 6;
/// Copies overlap by this much, so that no seam shows between them. The strips are drawn for it.
constexpr float kOverlap = 4;

struct Decoration {
    const char* sprite;
    Vec2 foot;
    float scale;
    int degrees;    ///< To either side.
    float seconds;  ///< For one way.
};

/// Repeats a strip across the screen, standing at `y` from an edge of the root. It passes at `speed`, if that is not 0.
void AddStrip(Node& root, const char* sprite, Vec2 edge, float y, float speed = 0) {
    const float pitch = engine::GetSprite(sprite)->size.x - kOverlap;
    Node& strip = root.AddChild(sprite).Anchor(edge, {0, y}).SetSize(pitch * (kCopies - 1), 0);
    std::vector<Node*> panels;
    for (int i = 0; i < kCopies; ++i) {
        const float x = (static_cast<float>(i) - (kCopies - 2) / 2.f) * pitch;
        panels.push_back(&look::Picture(strip, "Panel", sprite, {x, 0}).GetNode().SetPivot(anchor::kBottom));
    }
    if (speed == 0) return;
    auto& scrolling = strip.Add<BackgroundScrolling>();
    scrolling.m_target = &strip;
    scrolling.m_speed = speed;
    scrolling.m_offset = -kOverlap;
    scrolling.m_backgrounds = std::move(panels);
}

void AddDecorations(Node& root, Vec2 edge, std::initializer_list<Decoration> decorations) {
    Node& group = root.AddChild("Decorations").Anchor(edge);
    for (const Decoration& decoration : decorations) {
        Node& node = look::Picture(group, decoration.sprite, decoration.sprite, decoration.foot).GetNode();
        auto& rocking = node.SetPivot(anchor::kBottom).SetLocalScale(decoration.scale).Add<Rocking>();
        rocking.IsLoop = true;
        rocking.RotateZ_Max = decoration.degrees;
        rocking.RotateZ_Min = -decoration.degrees;
        rocking.RepeatTime = decoration.seconds;
    }
}

}  // namespace

void AddHorizon(Node& root) {
    root.AddChild("Sky")
        .SetPivot(anchor::kTop)
        .Stretch(anchor::kTopLeft, anchor::kTopRight, {0, kHedgeDepth})
        .Add<Image>(engine::GetSprite("map_sky"));
    AddStrip(root, "map_clouds", anchor::kTop, -230, 6);
    AddDecorations(root, anchor::kTop,
                   {{"map_balloon", {116, -186}, 0.8f, 5, 2.3f},
                    {"map_balloon", {-560, -160}, 1, 5, 1.9f},
                    {"map_balloon", {720, -140}, 0.7f, 6, 2.1f}});
    AddStrip(root, "map_hills", anchor::kTop, 90 - kHedgeDepth, 14);
    AddStrip(root, "map_road", anchor::kTop, -kHedgeDepth, 42);
}

void AddHedges(Node& root) {
    AddStrip(root, "map_hedge", anchor::kTop, -kHedgeDepth - 30);
    AddDecorations(root, anchor::kBottom,
                   {{"map_flower_pink", {-290, 112}, 0.7f, 9, 1.3f},
                    {"map_flower_blue", {290, 112}, 0.65f, 10, 1.1f},
                    {"map_lolly_pink", {-420, 80}, 1, 5, 1.7f},
                    {"map_lolly_blue", {440, 70}, 1.1f, 5, 1.5f},
                    {"map_flower_blue", {-640, 90}, 1, 9, 1.2f},
                    {"map_flower_pink", {660, 90}, 1, 9, 1.4f},
                    {"map_lolly_blue", {-860, 60}, 1.2f, 4, 1.9f},
                    {"map_lolly_pink", {880, 70}, 0.9f, 6, 1.6f}});
    AddStrip(root, "map_bushes", anchor::kBottom, 0);
    // A finger that just misses the play button must not start a stage that the bushes hide.
    root.AddChild("Thicket")
        .SetPivot(anchor::kBottom)
        .Stretch(anchor::kBottomLeft, anchor::kBottomRight, {0, 136})
        .Add<engine::HitArea>();
}

}  // namespace worldmap
