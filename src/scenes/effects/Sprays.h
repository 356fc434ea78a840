#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "frame/Engine.h"

/// The handful of particle systems that every effect is put together from. Sizes and reaches are art units, 72 to a
/// cell; a reach is about how far from the middle the particles get.
namespace spray {

using Spray = engine::ParticleSettings;
using Sheet = std::vector<const Sprite*>;

/// The sprites of those names.
Sheet Frames(std::initializer_list<std::string> names);
/// Those sprites for each colour in turn, from red to orange, with its name in place of `{}`.
Sheet FramesByColor(std::initializer_list<std::string> patterns);

/// Bits that are tossed up, tumble and fall.
Spray Shards(Sheet frames, int count, float size = 30, float reach = 80);
/// One picture that swells and fades.
Spray Swell(Sheet frames, float size, float seconds, Color color = {});
/// A wave of light that runs outwards.
Spray Ring(float size, float seconds, Color color = {});
/// A star of light that flares up and shrinks away.
Spray Flash(float size, float seconds, Color color = {});
Spray Glow(float size, float seconds, Color color = {});
/// Twinkles that drift outwards.
Spray Sparkles(int count, float reach, Color color = {});
/// Five-pointed stars that spin outwards.
Spray Stars(int count, float reach, Color color = {});
/// Streaks that shoot outwards.
Spray Sparks(int count, float reach, Color color = {});
/// Clouds that billow outwards.
Spray Puffs(int count, float size, float reach, Color color = {});
/// Fine grains that sink.
Spray Crumbs(int count, Color color);
/// Twinkles that are left along the way of something that moves, from when it is shown.
Spray Glitter(float rate, float size, Color color = {});

/// The same, that many seconds later.
Spray After(float seconds, Spray spray);
/// The same, with these colours dealt out to its particles.
Spray InColors(std::vector<Color> colors, Spray spray);

/// Puts the system on a new child of `parent`, just in front of the children that are there.
ParticleSystem& Add(Node& parent, Spray spray);

}  // namespace spray
