/*
 * Lifts names out of the engine namespace with using-declarations, so that including code can
 * write Node or Vec2 unqualified. The classes declared in the namespace block are enough for
 * pointers and references to them; code that calls their members needs the defining header as
 * well.
 */
#pragma once

// The engine's everyday vocabulary, for the game's code to use without its namespace.

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
// These declarations have to come before the using-declarations below, which can name only what
// has been declared already.
class Animator;
class Button;
class Graphic;
class Image;
class ParticleSystem;
class Skeleton;
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace engine

namespace anchor = engine::anchor;
namespace tween = engine::tween;

using engine::Action, engine::RunOnce, engine::Signal;
using engine::Color, engine::Rect, engine::Vec2, engine::Vec3;
using engine::Component, engine::Handle, engine::Node, engine::Published, engine::Template;
using engine::Ease, engine::LoopType, engine::Tween;
using engine::EndOfFrame, engine::FixedStep, engine::NextFrame, engine::Routine, engine::Seconds;
using engine::kDeltaTime, engine::LooksRandom, engine::RulesRandom;

using engine::Animator, engine::ParticleSystem, engine::Skeleton;
using engine::Button, engine::Graphic, engine::Image, engine::Sprite, engine::SpriteRenderer, engine::Text;
