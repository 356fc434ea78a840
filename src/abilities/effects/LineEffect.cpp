/*
 * Draws the beams of line and cross bursts, and the shots that fly along them, with the child
 * sprites of one pooled node. Each line method settles the colour, lets `Begin` place the node,
 * start the shots and set the time to go back, and then stretches its beam or beams. The children
 * are hidden on every enable, so each method has to show what it needs.
 */
#include "abilities/effects/LineEffect.h"

#include "abilities/effects/ColorSprites.h"
#include "engine/draw/SpriteRenderer.h"

namespace {

constexpr float kBeamDepth = -1.5f;
constexpr float kBigDepth = -2.5f;
// A crossing beam without the bonus is 1.4 times as long as a straight one.
constexpr float kDiagonal = 1.4f;

}  // namespace

// The effect goes back before a beam has grown to its end, so the last use may have left one showing.
void LineEffect::OnEnable() {
    for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(false);
}

void LineEffect::LineXEffect(Vec3 pos, ColorType color) {
    color = AnyColorForNone(color);  // once, so that the beam and its shots agree
    Begin(pos, color, LineType::LineX, false);
    Stretch(*LineX, color, scale_y, scale_time);
}

void LineEffect::LineYEffect(Vec3 pos, ColorType color) {
    color = AnyColorForNone(color);
    Begin(pos, color, LineType::LineY, false);
    Stretch(*LineY, color, scale_y, scale_time);
}

void LineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    color = AnyColorForNone(color);
    Begin(pos, color, LineType::CrossLT, bonus);
    for (SpriteRenderer* beam : {LineCL, LineCR}) {
        Stretch(*beam, color, kDiagonal * (bonus ? scale_y_bonus : scale_y), bonus ? scale_time_bonus : scale_time);
    }
}

void LineEffect::Begin(Vec3 pos, ColorType color, LineType line, bool bonus) {
    GetNode().SetPosition({pos.x, pos.y, kBeamDepth});
    if (bshot) LineShotEffect(color, line, bonus);
    SetRestoreTime(1);
}

// The beam grows along its y for `seconds` and fades over the second half: with 0.4 it fades from
// 0.2 to 0.4.
void LineEffect::Stretch(SpriteRenderer& beam, ColorType color, float length, float seconds) const {
    beam.SetSprite(SpriteOfColor(m_ListLineSpr, color));
    // Undoes the fade that the last use left on the sprite.
    beam.SetColor(engine::kWhite);
    Node& node = beam.GetNode().SetLocalScale(1).SetActive(true);
    tween::Sequence(node)
        .Append(tween::Scale(node, {1, length}, seconds).SetEase(Ease::Linear))
        .Insert(seconds / 2, tween::Fade(beam, 0, seconds / 2))
        .OnComplete([&node] { node.SetLocalScale(0).SetActive(false); });
}

void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    const bool isCross = line == LineType::CrossLT || line == LineType::CrossRT;
    // Only a cross with the bonus takes the small values; a straight line ignores `bonus`.
    const float distance = isCross && bonus ? shotmove_small : shotmove;
    const float seconds = isCross && bonus ? shottime_small : shottime;
    const Sprite* sprite = SpriteOfColor(m_ListLineShotSpr, color);
    // `direction` is not normalised, so a crossing shot covers `distance` along both axes: (-1, 1)
    // with 5 ends at (-5, 5). The angles turn the shot from 0 for up, with 90 for left.
    const auto shoot = [&](SpriteRenderer* shot, Vec2 direction, float degrees) {
        shot->SetSprite(sprite);
        Node& node = shot->GetNode();
        node.SetLocalPosition({direction * 0.15f, -0.5f}).SetLocalRotation(degrees).SetActive(true);
        tween::LocalMove(node, {direction * distance, isCross ? -1 : -0.5f}, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([&node] { node.SetActive(false); });
    };

    if (line == LineType::LineX) {
        shoot(LineShot1, {-1, 0}, 90);
        shoot(LineShot2, {1, 0}, -90);
    } else if (line == LineType::LineY) {
        shoot(LineShot3, {0, 1}, 0);
        shoot(LineShot4, {0, -1}, 180);
    } else if (isCross) {
        shoot(LineShot1, {-1, 1}, 45);
        shoot(LineShot2, {1, 1}, -45);
        shoot(LineShot3, {-1, -1}, 135);
        shoot(LineShot4, {1, -1}, -135);
    }
}

// The sprite shows for 1.04 seconds, 0.14 + 0.6 + 0.3, and then hides. No time to go back is set
// here; `LineShotBigEffect` sets one of 3 seconds.
void LineEffect::CombineBrust_Sprite(Vec3 pos, ColorType color, bool cross) {
    GetNode().SetPosition({pos.x, pos.y, kBigDepth});
    // With an empty list the sprite keeps the picture it has.
    if (!m_ListLineBigSpr.empty()) LineBig_Sprite->SetSprite(SpriteOfColor(m_ListLineBigSpr, color));
    Node& node = LineBig_Sprite->GetNode().SetLocalRotation(cross ? 45 : 0).SetLocalScale(0.3f).SetActive(true);
    tween::Sequence(node)
        .AppendInterval(0.14f)
        .Append(tween::Scale(node, 1, 0.6f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .OnComplete([&node] { node.SetActive(false); });
}

void LineEffect::LineShotBigEffect(Vec3 pos, ColorType /*color*/, LineType /*line*/) {
    GetNode().SetPosition({pos.x, pos.y, kBigDepth});
    SetRestoreTime(3);
}
