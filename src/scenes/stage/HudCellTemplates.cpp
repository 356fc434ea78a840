/*
 * Registers the templates of what appears on a single cell: the goal icon, the score text and the
 * strikes of the three boosters. Each strike lays out its pictures and gives them one animator
 * state, and all share the ring that closes in on the target. The end of the state is the moment
 * of the strike, so kStrike sets both the timing of the picture and that of the blow. The colours
 * of the score are set here as well.
 */
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "scenes/Look.h"
#include "scenes/stage/Hud.h"
#include "screens/stage/GetMissionItem.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

// The shadow is added first so that it lies behind the icon. Both images start without a sprite.
void BuildGoalIcon(Node& node) {
    auto& icon = node.Add<GetMissionItem>();
    icon.m_shadow = &node.AddChild("Shadow").Add<Image>();
    icon.m_image = &node.AddChild("Icon").Add<Image>();
}

void BuildScoreText(Node& node) {
    node.Add<Text>("", engine::TextStyle{.size = 27, .outlineWidth = 0.13f});
}

/// A ring that closes in on the cell until the booster strikes.
Animator::Track TargetRing(Node& node, float strike) {
    // The ring shrinks from 92 * 2.2, about 202, to 92 * 0.9, about 83. The track points at the
    // ring of this one copy, so it belongs in the state of the same node.
    return {.node = &look::Picture(node, "Ring", "fx_ring", {0, 0}, Vec2(92)).GetNode(),
            .scale = {{0, 2.2f}, {strike, 0.9f, Ease::OutQuad}},
            .opacity = {{0, 0}, {0.15f, 1}}};
}

// A booster strikes when its animation ends.

void BuildHammer(Node& node) {
    constexpr float kStrike = 0.55f;
    const Animator::Track ring = TargetRing(node, kStrike);
    // The arm turns about the end of the handle.
    Node& arm = node.AddChild("Arm").SetLocalPosition(-122, 62);
    look::Picture(arm, "Glow", "halo", {62, 76}, Vec2(260));
    // Glow and hammer hang on the arm, so one rotation swings both.
    look::Picture(arm, "Hammer", hud::kBoosters[0].sprite, {52, 66}, Vec2(180));
    // The arm swings back to 28 degrees by 0.38 s, comes down to -56 by 0.51 s and rests for the
    // 0.04 s left until the strike.
    node.Add<Animator>().AddState({
        .length = kStrike,
        .tracks = {ring,
                   {.node = &arm,
                    .scale = {{0, 0.4f}, {0.18f, 1, Ease::OutBack}},
                    .rotation = {{0, -25}, {0.38f, 28, Ease::OutQuad}, {0.51f, -56, Ease::InCubic}},
                    .opacity = {{0, 0}, {0.1f, 1}}}},
    });
}

void BuildBomb(Node& node) {
    constexpr float kStrike = 0.75f;
    constexpr Color kHot = Color::Hex(0xffb0a0);
    const Animator::Track ring = TargetRing(node, kStrike);
    Node& glow = look::Picture(node, "Glow", "halo", {0, 0}, Vec2(300)).GetNode();
    Node& bomb = look::Picture(node, "Bomb", hud::kBoosters[1].sprite, {0, 0}, Vec2(116)).GetNode();
    // A child of the bomb, so the sparks' source falls and swells with it. At 40 a second for 0.75
    // s it gives about 30 sparks.
    bomb.AddChild("Fuse").SetLocalPosition(38, 40).Add<ParticleSystem>(engine::ParticleSettings{
        .frames = {engine::GetSprite("fx_sparkle")},
        .rate = 40,
        .duration = kStrike,
        .playsOnEnable = true,
        .lifetime = 0.25f,
        .speed = {80, 170},
        .size = {14, 24},
        .sizeOverLife = {{0, 1}, {1, 0}},
        .color = Color::Hex(0xffd84a),
    });
    // The bomb drops and bounces until 0.38 s, then swells twice, to 1.2 and to 1.55, and reddens
    // each time. No length is given, so the last keys, at kStrike, end the state; a later key
    // would delay the strike.
    node.Add<Animator>().AddState({
        .tracks = {ring,
                   {.node = &glow, .opacity = {{0.15f, 0}, {0.45f, 1}}},
                   {.node = &bomb,
                    .position = {{0, {6, 190}}, {0.38f, {6, 10}, Ease::OutBounce}},
                    .scale = {{0.38f, 1}, {0.5f, 1.2f}, {0.58f, 1.05f}, {kStrike, 1.55f, Ease::InQuad}},
                    .opacity = {{0, 0}, {0.08f, 1}},
                    .color = {{0.38f, engine::kWhite}, {0.5f, kHot}, {0.58f, engine::kWhite}, {kStrike, kHot}}}},
    });
}

void BuildThunder(Node& node) {
    constexpr float kStrike = 0.65f;
    const Animator::Track ring = TargetRing(node, kStrike);
    // Holds rays and icon so that they move together, while the rays can spin without turning the
    // icon.
    Node& bolt = node.AddChild("Bolt");
    Image& rays = look::Picture(bolt, "Rays", "rays", {0, 0}, Vec2(250));
    rays.SetColor(Color::Hex(0xbfeaff));
    look::Picture(bolt, "Icon", hud::kBoosters[2].sprite, {0, 0}, Vec2(136));
    // The bolt rises until 0.5 s, shaking by 9 degrees to either side every 0.06 s, and drops in
    // the last 0.15 s.
    node.Add<Animator>().AddState({
        .tracks = {ring,
                   {.node = &rays.GetNode(), .rotation = {{0, 0}, {kStrike, 120, Ease::InQuad}}},
                   {.node = &bolt,
                    .position = {{0, {20, 90}}, {0.5f, {32, 140}}, {kStrike, {10, 44}, Ease::InCubic}},
                    .scale = {{0, 0.2f}, {0.2f, 1, Ease::OutBack}, {0.5f, 1.15f}, {kStrike, {0.8f, 1.2f}}},
                    .rotation = {{0.2f, 0}, {0.26f, 9}, {0.32f, -9}, {0.38f, 9}, {0.44f, -9}, {0.5f, 0}}}},
    });
}

}  // namespace

// The display must already sit on a node of the scene.
void hud::AddCellTemplates(UI_ThreeMatch& display) {
    engine::Scene& scene = display.GetNode().GetScene();
    display.PF_GetMissionItem = scene.AddTemplate("GetMissionItem", BuildGoalIcon);
    display.PF_Cash_Hammer = scene.AddTemplate("Cash_Hammer", BuildHammer);
    display.PF_Cash_Bomb = scene.AddTemplate("Cash_Bomb", BuildBomb);
    display.PF_Cash_Thunder = scene.AddTemplate("Cash_Thunder", BuildThunder);

    display.PF_ScoreText = scene.AddTemplate("ScoreText", BuildScoreText);
    // Each entry pairs a pale colour with a dark one. Only its place tells which piece it is for:
    // a neutral pair first, then the colours in the same order as the skins of the jelly figures.
    display.m_ScoreTextSetting = {{
        {engine::kWhite, look::kInk},
        {Color::Hex(0xffe0e4), Color::Hex(0xb3122e)},  // red
        {Color::Hex(0xfffbc8), Color::Hex(0xa86400)},  // yellow
        {Color::Hex(0xe4ffd0), Color::Hex(0x1f7a22)},  // green
        {Color::Hex(0xdcf5ff), Color::Hex(0x1558b0)},  // blue
        {Color::Hex(0xf5e2ff), Color::Hex(0x6420b0)},  // purple
        {Color::Hex(0xffecd2), Color::Hex(0xb84a00)},  // orange
    }};
}
