/*
 * Builds settings for particle systems and puts them on nodes. Most recipes fill in a fresh
 * `Spray`, while the ring, glow and stars start from another recipe and change a few fields.
 * `After` and `InColors` take a finished spray and return it altered, so calls can be nested.
 * Nothing exists in the scene until `Add` turns the settings into a system on a child node.
 */
#include "scenes/effects/Sprays.h"

#include <fmt/core.h>

#include "engine/draw/Sprite.h"

namespace spray {
namespace {

/// With this drag, a particle all but stops within half a second.
constexpr float kDrag = 6;

/// The speeds that carry particles up to that far against `kDrag`.
engine::Between SpeedsTo(float reach, float leastShare) {
    // A particle slowed by drag gets about speed / drag far, so the reach is multiplied by the
    // drag. A reach of 60 with a least share of 0.45 gives speeds from 162 to 360, which end
    // between 27 and 60 from the start.
    return {reach * leastShare * kDrag, reach * kDrag};
}

}  // namespace

Sheet Frames(std::initializer_list<std::string> names) {
    Sheet frames;
    for (const std::string& name : names) frames.push_back(engine::GetSprite(name));
    return frames;
}

Sheet FramesByColor(std::initializer_list<std::string> patterns) {
    Sheet frames;
    // This order is a contract with the callers, which find a colour's frames by position. With
    // three patterns, the second one for green is at 2 * 3 + 1 = 7.
    for (const char* color : {"red", "yellow", "green", "blue", "purple", "orange"}) {
        for (const std::string& pattern : patterns) {
            // The pattern is known only at run time, hence `runtime`. One without `{}` comes out
            // unchanged, repeated for each colour.
            frames.push_back(engine::GetSprite(fmt::format(fmt::runtime(pattern), color)));
        }
    }
    return frames;
}

Spray Shards(Sheet frames, int count, float size, float reach) {
    // Thrown over a 230 degree fan that leaves out the part straight below, then pulled down by
    // strong gravity. Drag is too weak for `SpeedsTo` here, so `reach` only scales the speed: 80
    // gives 208 to 400.
    return {.frames = std::move(frames),
            .burst = count,
            .lifetime = {0.45f, 0.7f},
            .direction = {-25, 205},
            .radius = {6, 20},
            .speed = {reach * 2.6f, reach * 5},
            .gravity = 1100,
            .drag = 2.5f,
            .size = {size * 0.65f, size * 1.1f},
            .rotation = {0, 360},
            .spin = {-420, 420},
            .sizeOverLife = {{0, 0.7f}, {0.12f, 1}, {0.65f, 0.95f}, {1, 0, Ease::InQuad}}};
}

Spray Swell(Sheet frames, float size, float seconds, Color color) {
    // Stays opaque for the first 35% of its life, while the quick easing does most of the growing,
    // then fades out.
    return {.frames = std::move(frames),
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .rotation = {0, 360},
            .sizeOverLife = {{0, 0.3f}, {1, 1, Ease::OutQuart}},
            .alphaOverLife = {{0.35f, 1}, {1, 0}},
            .color = color};
}

Spray Ring(float size, float seconds, Color color) {
    Spray ring = Swell(Frames({"fx_ring"}), size, seconds, color);
    ring.sizeOverLife = {{0, 0.15f}, {1, 1, Ease::OutCubic}};
    ring.isAdditive = true;
    return ring;
}

Spray Flash(float size, float seconds, Color color) {
    // Has no alpha curve: it disappears by shrinking to zero, after peaking at a quarter of its
    // life.
    return {.frames = Frames({"fx_flash"}),
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .rotation = {-15, 15},
            .spin = 70,
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}},
            .color = color,
            .isAdditive = true};
}

Spray Glow(float size, float seconds, Color color) {
    Spray glow = Swell(Frames({"fx_glow"}), size, seconds, color);
    glow.alphaOverLife = {{0.1f, 1}, {1, 0}};
    glow.isAdditive = true;
    return glow;
}

Spray Sparkles(int count, float reach, Color color) {
    // Sizes grow gently with the reach, so that wide effects don't look sparse: 50 gives 18 to 32.
    return {.frames = Frames({"fx_sparkle"}),
            .burst = count,
            .lifetime = {0.4f, 0.75f},
            .radius = 10,
            .speed = SpeedsTo(reach, 0.45f),
            .drag = kDrag,
            .size = {16 + reach * 0.04f, 28 + reach * 0.08f},
            .spin = {-90, 90},
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.45f, 0.6f}, {0.65f, 0.9f}, {1, 0}},
            .color = color,
            .isAdditive = true};
}

Spray Stars(int count, float reach, Color color) {
    Spray stars = Sparkles(count, reach, color);
    stars.frames = Frames({"fx_star"});
    stars.gravity = 160;
    stars.size = {stars.size.min * 0.7f, stars.size.max * 0.7f};
    stars.spin = {-300, 300};
    stars.sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.6f, 1}, {1, 0, Ease::InQuad}};
    stars.isAdditive = false;
    return stars;
}

Spray Sparks(int count, float reach, Color color) {
    // Length follows the reach: 80 gives streaks of 22.4 to 36. The size curve thins them out
    // instead of fading them.
    return {.frames = Frames({"fx_streak"}),
            .burst = count,
            .lifetime = {0.25f, 0.42f},
            .radius = reach * 0.12f,
            .speed = SpeedsTo(reach, 0.65f),
            .drag = kDrag,
            .size = {reach * 0.28f, reach * 0.45f},
            .rotation = -90,
            .facesMotion = true,
            .sizeOverLife = {{0, {1, 0.5f}}, {0.25f, 1}, {1, {0.3f, 0.1f}}},
            .color = color,
            .isAdditive = true};
}

Spray Puffs(int count, float size, float reach, Color color) {
    // The reach is split between start and travel. For 38, puffs begin 7.6 out and drift another
    // 21 to 30, so the furthest end at about 38. Negative gravity makes them rise.
    return {.frames = Frames({"fx_smoke"}),
            .burst = count,
            .lifetime = {0.45f, 0.7f},
            .radius = reach * 0.2f,
            .speed = SpeedsTo(reach * 0.8f, 0.7f),
            .gravity = -130,
            .drag = kDrag,
            .size = {size * 0.7f, size},
            .rotation = {0, 360},
            .spin = {-70, 70},
            .sizeOverLife = {{0, 0.45f}, {0.3f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}},
            .color = color};
}

Spray Crumbs(int count, Color color) {
    return {.frames = Frames({"fx_dot"}),
            .burst = count,
            .lifetime = {0.3f, 0.6f},
            .radius = {5, 28},
            .speed = {60, 260},
            .gravity = 520,
            .drag = 4,
            .size = {4, 8},
            .sizeOverLife = {{0.5f, 1}, {1, 0}},
            .color = color};
}

Spray Glitter(float rate, float size, Color color) {
    // Particles live in world space, so they stay behind when the node moves on; in local space
    // they would travel along with it.
    return {.frames = Frames({"fx_sparkle"}),
            .rate = rate,
            .loops = true,
            .playsOnEnable = true,
            .lifetime = {0.25f, 0.5f},
            .radius = {0, size * 0.6f},
            .speed = {10, 60},
            .isInWorldSpace = true,
            .size = {size * 0.5f, size},
            .spin = {-120, 120},
            .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}},
            .color = color,
            .isAdditive = true};
}

Spray After(float seconds, Spray spray) {
    // Replaces any delay that is already set; nested calls don't add up.
    spray.delay = seconds;
    return spray;
}

Spray InColors(std::vector<Color> colors, Spray spray) {
    spray.colors = std::move(colors);
    return spray;
}

ParticleSystem& Add(Node& parent, Spray spray) {
    constexpr float kDepthStep = -0.01f;
    Node& node = parent.AddChild("Particles");
    // The count already includes the new node, so the first child gets -0.01 and the third -0.03.
    // Children of other kinds count too. The depth is local, so a system hung below another one is
    // offset from that one.
    return node.SetLocalDepth(kDepthStep * static_cast<float>(parent.ChildCount()))
        .Add<ParticleSystem>(std::move(spray));
}

}  // namespace spray
