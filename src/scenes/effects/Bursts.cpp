// What each thing on the board looks like when it is hit, breaks or goes off.

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/ParticleShadow.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/Sprays.h"

namespace {

using namespace spray;

// Has to equal the number of colours that `FramesByColor` goes through, because `Build` multiplies
// by it to get the size of a full sheet.
constexpr int kColorCount = 6;

constexpr Color kGold = Color::Hex(0xffd84a);
constexpr Color kFire = Color::Hex(0xff8a2a);
constexpr Color kCream = Color::Hex(0xfff1d0);
constexpr Color kCrust = Color::Hex(0xf0bb6a);
constexpr Color kFrost = Color::Hex(0xaee8ff);
constexpr Color kMint = Color::Hex(0xa5f5d8);
constexpr Color kPink = Color::Hex(0xffa6cf);
constexpr Color kJam = Color::Hex(0xe8408a);
constexpr Color kLilac = Color::Hex(0xd9c4ff);
constexpr Color kSoot = Color::Hex(0x9a8fb5);

// One row of the tables below. The rows fill it by position, so moving or inserting a field shifts
// what their values mean.
struct Burst {
    // The manager's slot for the finished template, set through this pointer in
    // `AddBurstTemplates`.
    const Template* EffectManager::*field;
    const char* name;
    /// From back to front. These are what the effect manager tints, and what its index chooses frames on.
    std::vector<Spray> sprays;
    /// With colours: the sheet has this many frames for each, and a smaller sheet is shared out alike.
    int framesPerColor = 0;
    /// Hung below the sprays, so that they play with them but are never tinted. They must not outlast them.
    std::vector<Spray> highlights;
    /// Whether only one spray plays at a time, so that each needs the highlights; otherwise the last has them.
    bool playsOne = false;
};

// Runs red, orange, yellow, green, blue, purple. `FramesByColor` puts orange last, so an index
// into one is not an index into the other.
std::vector<Color> Rainbow() {
    return {Color::Hex(0xff5468), Color::Hex(0xffa23c), Color::Hex(0xffe14a),
            Color::Hex(0x74e04c), Color::Hex(0x4cb8ff), Color::Hex(0xc873ff)};
}

// "ice" gives "shard_ice_01" and "shard_ice_02". The "shard_" prefix is also what `Build` looks
// for when it hands out shadows.
Sheet ShardsOf(const std::string& material) {
    return Frames({"shard_" + material + "_01", "shard_" + material + "_02"});
}

// Three frames for each of six colours, 18 in all and grouped by colour. Rows that use it
// therefore give 3 as `framesPerColor`.
Sheet Jelly() {
    return FramesByColor({"shard_jelly_{}_01", "shard_jelly_{}_02", "shard_jelly_{}_03"});
}

// Only one frame for each colour, so beside `Jelly` in a row of 3 this is the smaller sheet.
Spray Splash(float size) {
    return Swell(FramesByColor({"fx_splash_{}"}), size, 0.3f);
}

Spray Blast(float size, float seconds, Color color) {
    return Swell(Frames({"fx_blast"}), size, seconds, color);
}

/// A ring that is painted rather than lit, so that it keeps its colour over other light.
Spray RainbowRing(int hue) {
    // Each hue starts 0.06 s after the one before: hue 0 at once, hue 5 at 0.3 s, ending at 1.05
    // s. `hue` indexes `Rainbow()` unchecked and must be 0 to 5.
    Spray ring = After(0.06f * static_cast<float>(hue), Ring(1150, 0.75f, Rainbow()[hue].WithAlpha(0.75f)));
    ring.isAdditive = false;
    return ring;
}

/// Something baked or carved: dust, crumbs and chunks.
std::vector<Spray> Crumbling(Sheet chunks, Color dust) {
    return {Puffs(5, 38, 34, dust.WithAlpha(0.85f)), Crumbs(12, dust), Shards(std::move(chunks), 8, 33)};
}

/// Something brittle and clear: a glint and splinters.
std::vector<Spray> Shattering(Sheet splinters, Color glint) {
    return {Ring(115, 0.3f, glint), Flash(105, 0.2f, glint), Shards(std::move(splinters), 10, 32, 90),
            Sparkles(6, 55, glint)};
}

/// Something soft: a splat and blobs.
std::vector<Spray> Splattering(Sheet blobs, Color splat) {
    return {Puffs(5, 40, 32, splat), Crumbs(10, splat), Shards(std::move(blobs), 8, 32, 76)};
}

/// Light that is drawn into the middle.
Spray Gather(int count, float reach, Color color) {
    // Particles start on a circle of radius `reach` and the negative speed carries them inwards.
    // With a reach of 60 they move at 180 to 240 for 0.25 s, covering 45 to 60, so none shoots
    // past the middle. Drag has to be zero, or they would stop well short of it.
    Spray sparks = Sparks(count, reach, color);
    sparks.lifetime = 0.25f;
    sparks.radius = reach;
    sparks.speed = {-reach * 4, -reach * 3};
    sparks.drag = 0;
    return sparks;
}

// Rows that end in 3 show jelly in the colour of the piece; the others leave `framesPerColor` at 0
// and keep the frames and colours written here.
std::vector<Burst> Pieces() {
    using M = EffectManager;
    return {
        {&M::PF_DefaultPiece, "DefaultPiece", {Splash(118), Flash(70, 0.16f), Shards(Jelly(), 6, 31, 76)}, 3},
        {&M::PF_TimeBombEffect,
         "TimeBombEffect",
         {Puffs(7, 46, 46, kSoot), Splash(120), Sparks(9, 80, kGold), Shards(Jelly(), 7)},
         3},
        {&M::PF_ChameleonEffect,
         "ChameleonEffect",
         {Splash(112), Shards(Jelly(), 6, 31, 76), InColors(Rainbow(), Stars(12, 66))},
         3},
        {&M::PF_SpiralEffect,
         "SpiralEffect",
         {Ring(110, 0.3f, kLilac), Crumbs(10, kLilac), Shards(ShardsOf("spiral"), 8, 30)}},
        {&M::PF_DonutEffect,
         "DonutEffect",
         {Puffs(5, 36, 32, kPink), InColors(Rainbow(), Crumbs(14, {})), Shards(ShardsOf("donut"), 8, 31)}},
        {&M::PF_ItemChangeEffect,
         "ItemChangeEffect",
         {Ring(150, 0.4f, kCream.WithAlpha(0.75f)), Flash(130, 0.22f), Sparkles(8, 62, kCream)}},
        {&M::PF_BonusItemChangeEffect,
         "BonusItemChangeEffect",
         {Ring(130, 0.4f, kGold), Flash(120, 0.22f, kCream), Stars(8, 66, kGold)}},
        {&M::PF_ItemSpecialEffect,
         "ItemSpecialEffect",
         {Glow(130, 0.35f, kCream), Gather(8, 60, kCream), After(0.1f, Sparkles(3, 30))}},
    };
}

std::vector<Burst> Layers() {
    using M = EffectManager;
    // Each lolly is a system with a single sprite, so choosing the system chooses which lolly
    // breaks.
    const auto lolly = [](const char* stick) { return Shards(Frames({stick}), 8, 34); };
    // The cracker's second pattern has no `{}`, so the same crumb follows each coloured shard.
    // That makes 12 frames, 2 for each colour, which is the 2 at the end of its row.
    return {
        {&M::PF_WaferEffect, "WaferEffect", Crumbling(ShardsOf("wafer"), kCrust)},
        {&M::PF_BreadEffect, "BreadEffect", Crumbling(ShardsOf("bread"), kCream)},
        {&M::PF_SteleHideEffect, "SteleHideEffect", Crumbling(ShardsOf("stone"), Color::Hex(0xbcd2c6))},
        {&M::PF_CrackerEffect, "CrackerEffect",
         Crumbling(FramesByColor({"shard_cracker_{}", "shard_cracker_crumb"}), kCrust), 2},
        {&M::PF_IceCageEffect, "IceCageEffect", Shattering(ShardsOf("ice"), kFrost)},
        {&M::PF_BottleEffect, "BottleEffect", Shattering(ShardsOf("glass"), kMint)},
        {&M::PF_IceCreamEffect, "IceCreamEffect", Splattering(ShardsOf("icecream"), kMint)},
        {&M::PF_CakeEffect, "CakeEffect", Splattering(ShardsOf("cake"), kPink)},
        {&M::PF_JamEffect, "JamEffect", {Ring(100, 0.3f, kJam), Crumbs(8, kJam), Shards(ShardsOf("jam"), 6, 25, 56)}},
        {&M::PF_S_TreeEffect, "S_TreeEffect", {Sparkles(5, 55, kGold), Shards(ShardsOf("leaf"), 10, 31, 80)}},
        {&M::PF_JewelTreeEffect,
         "JewelTreeEffect",
         {Glow(110, 0.45f, kGold), Flash(85, 0.3f, kGold), Shards(ShardsOf("jewel"), 6, 25, 68),
          Sparkles(7, 50, kCream)}},
        // One spray for each cage that a hit can take off.
        {&M::PF_LollyCageEffect,
         "LollyCageEffect",
         {lolly("shard_lolly_01"), lolly("shard_lolly_02"), lolly("shard_lolly_03")},
         0,
         {Flash(95, 0.2f), Crumbs(10, {})},
         true},
    };
}

std::vector<Burst> Blasts() {
    using M = EffectManager;
    // In the two bomb rows the stars come last and so carry the highlights. Stars live for 0.4 to
    // 0.75 s, longer than the 0.24 to 0.32 s of the blasts and flashes below them; keep it so when
    // changing either.
    return {
        {&M::PF_SmokeEffect, "SmokeEffect", {Puffs(8, 52, 42), Puffs(3, 56, 12), Stars(5, 64, kGold)}},
        {&M::PF_BombEffect,
         "BombEffect",
         {Puffs(14, 76, 140, kFire), Glow(460, 0.45f, kFire), Blast(340, 0.42f, kFire), Ring(390, 0.55f, kFire),
          Sparks(16, 215, kFire), Stars(10, 190, kFire)},
         0,
         {Blast(190, 0.32f, {}), Flash(270, 0.24f)}},
        {&M::PF_BombBigEffect,
         "BombBigEffect",
         {Puffs(18, 110, 215, kPink), Blast(540, 0.45f, kGold), Ring(640, 0.55f, kPink),
          After(0.12f, Ring(520, 0.5f, kGold)), Sparks(26, 330, kPink), Stars(18, 300, kGold)},
         0,
         {Blast(260, 0.3f, {}), Flash(420, 0.26f)}},
        {&M::PF_BigBrustEffect,
         "BigBrustEffect",
         {Puffs(20, 150, 300, kSoot), Puffs(12, 140, 170, kFire), Blast(680, 0.5f, kGold), Ring(950, 0.65f, kFire),
          Sparks(18, 420, kFire), Flash(480, 0.3f)}},
        {&M::PF_RainbowBigBrustEffect,
         "RainbowBigBrustEffect",
         {RainbowRing(0), RainbowRing(1), RainbowRing(2), RainbowRing(3), RainbowRing(4), RainbowRing(5),
          InColors(Rainbow(), Sparks(18, 480)), InColors(Rainbow(), Stars(36, 420)), After(0.2f, Sparkles(24, 380)),
          Flash(460, 0.35f)}},
    };
}

void Build(Node& node, const Burst& burst) {
    auto& manager = node.Add<ParticleManager>();
    // A frame count above zero switches on both flags. With 3 frames for each colour the total
    // below is 18 and both bundle counts are 3; without colours all the counts are 0.
    manager.m_One_MatSystem = manager.m_ImageRandom = burst.framesPerColor > 0;
    manager.m_ImageTotalCnt = kColorCount * burst.framesPerColor;
    manager.m_ImageBundleCnt = manager.m_ImageRandomCnt = burst.framesPerColor;
    for (const Spray& part : burst.sprays) {
        // The table's order fixes two things: each later system lies further in front, and its
        // place in `m_ListParticle` equals its place in the row.
        ParticleSystem& system = Add(node, part);
        manager.m_ListParticle.push_back(&system);
        // Compares addresses to find the last spray, which works because `part` refers to the
        // element itself; a copy would never match. Highlights stay out of `m_ListParticle`, which
        // is what keeps them from being tinted.
        if (burst.playsOne || &part == &burst.sprays.back()) {
            for (const Spray& highlight : burst.highlights) Add(system.GetNode(), highlight);
        }

        // Only solid shards cast a shadow, and the first frame's name decides for the whole sheet,
        // so a spray needs at least one frame. This has to come after the highlights, which sprays
        // of other kinds carry too.
        if (!part.frames.front()->name.starts_with("shard_")) continue;
        auto& shadow = system.GetNode().Add<ParticleShadow>();
        shadow.m_Height = -0.07f;
        shadow.m_Alpha = 0.3f;
    }
}

}  // namespace

void AddBurstTemplates(EffectManager& manager) {
    for (const auto& family : {Pieces(), Layers(), Blasts()}) {
        for (const Burst& burst : family) {
            // The lambda takes its own copy of the burst, because the tables are temporaries that
            // are gone once the loops end.
            manager.*burst.field =
                manager.GetNode().GetScene().AddTemplate(burst.name, [burst](Node& node) { Build(node, burst); });
        }
    }
}
