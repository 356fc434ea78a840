/*
 * Builds the butterfly and the ghost, the special pieces that are drawn by a skeleton instead of a
 * single sprite. The two figures are made in code as bones, skins and animations, kept in
 * `SpecialFigures`, and shared by the pieces. `AddFigurePiece` shows a figure twice, as body and
 * as shadow, and the builders then add lights, a trail or hand positions.
 */
#include "engine/Application.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/pieces/ButterFlyItem.h"
#include "match/pieces/GhostItem.h"
#include "match/pieces/ShadowPos.h"
#include "scenes/effects/Sprays.h"
#include "scenes/stage/PieceParts.h"
#include "scenes/stage/SpecialPieces.h"

namespace special_pieces {
namespace {

using engine::Keys, engine::SkeletonData;
using Figure = std::shared_ptr<const SkeletonData>;

// Skins come in two groups that touch different bones: a colour skin sets both wings, a line skin
// sets only the load. Choosing one from each group therefore causes no clash.
Figure ButterflyFigure() {
    std::vector<SkeletonData::Skin> skins;
    for (const std::string color : {"red", "yellow", "green", "blue", "purple", "orange"}) {
        skins.push_back({color, {{"left", "butterfly_wing_" + color}, {"right", "butterfly_wing_" + color}}});
    }
    for (const std::string line : {"line_x", "line_y", "line_c"}) {
        skins.push_back({line, {{"load", "butterfly_" + line}}});
    }

    // At rest: two lazy beats that lift it a little, then a pause with the wings open.
    const SkeletonData::Animation idle{
        .name = "idle",
        .length = 2.4f,
        .motions = {{.bone = "wings",
                     .scale = {{0, 1}, {0.22f, {0.6f, 1.04f}}, {0.48f, 1}, {0.68f, {0.68f, 1.03f}}, {1.05f, 1}}},
                    {.bone = "root",
                     .position = {{0, {0, 0}}, {0.2f, {0, -1}}, {0.9f, {0, 3}}, {2.4f, {0, 0}}},
                     .rotation = {{0, 0}, {0.8f, 4}, {1.7f, -3}, {2.4f, 0}}}}};
    // The first and last keys are equal, so the beat of 0.42 can repeat without a jump. The load
    // never shrinks below 1.25 here, while it is at its normal size in `idle`.
    const SkeletonData::Animation play{
        .name = "play",
        .motions = {{.bone = "wings", .scale = {{0, {1.08f, 1}}, {0.18f, {0.55f, 1.08f}}, {0.42f, {1.08f, 1}}}},
                    {.bone = "body", .position = {{0, {0, 0}}, {0.18f, {0, 2}}, {0.42f, {0, 0}}}},
                    {.bone = "load", .scale = {{0, 1.25f}, {0.21f, 1.4f}, {0.42f, 1.25f}}}}};

    // Both wings hang from one bone, so narrowing `wings` folds them together, and the body, which
    // hangs from `root`, keeps its width. The left wing is the right one's picture mirrored by a
    // scale of -1. The load has no sprite of its own and shows nothing until a line skin gives it
    // one.
    return std::make_shared<SkeletonData>(
        std::vector<SkeletonData::Bone>{
            {.name = "root"},
            {.name = "wings", .parent = "root"},
            {.name = "left", .parent = "wings", .sprite = "butterfly_wing_red", .scale = {-1, 1}},
            {.name = "right", .parent = "wings", .sprite = "butterfly_wing_red"},
            {.name = "body", .parent = "root", .sprite = "butterfly_body"},
            {.name = "load", .parent = "root"}},
        skins, std::vector{idle, play});
}

Figure GhostFigure() {
    // Now and then it ducks, floats up and waves.
    const Keys<float> wave{{0, 0}, {0.25f, -25}, {0.5f, 35}, {0.7f, 0}, {0.9f, 35}, {1.1f, 0}, {1.3f, 25}, {1.7f, 0}};
    // The arms share one set of keys. The left one sits below the mirrored bone, so the same
    // angles move it the opposite way and the two wave symmetrically.
    const SkeletonData::Animation idle{
        .name = "idle",
        .motions = {{.bone = "root",
                     .position = {{0, {0, 0}}, {0.25f, {0, -3}}, {0.7f, {0, 6}}, {1.7f, {0, 0}}},
                     .rotation = {{0.25f, 0}, {0.7f, 7}, {1.2f, -6}, {1.7f, 0}},
                     .scale = {{0, 1}, {0.25f, {1.1f, 0.9f}}, {0.55f, {0.94f, 1.07f}}, {1, 1}}},
                    {.bone = "left", .rotation = wave},
                    {.bone = "right", .rotation = wave}}};
    // Played four times as fast.
    const Keys<float> flail{{0, -20}, {0.6f, 45}, {1.2f, -20}};
    // The faces swap by opacity: a single key at 0 holds for the whole animation, hiding the calm
    // face and showing the other. `idle` has no opacity keys, so there the bones' own values
    // count, with `boo` at 0. At four times the speed the cycle of 1.2 takes 0.3.
    const SkeletonData::Animation play{
        .name = "play",
        .motions = {{.bone = "root",
                     .rotation = {{0, -6}, {0.6f, 6}, {1.2f, -6}},
                     .scale = {{0, 1}, {0.3f, {1.06f, 0.95f}}, {0.6f, 1}, {0.9f, {0.95f, 1.06f}}, {1.2f, 1}}},
                    {.bone = "left", .rotation = flail},
                    {.bone = "right", .rotation = flail},
                    {.bone = "face", .opacity = {{0, 0}}},
                    {.bone = "boo", .opacity = {{0, 1}}}}};

    // Both arms have the position (21, -2); below `mirror` the left one lands at (-21, -2). Moving
    // an arm means changing both entries alike.
    return std::make_shared<SkeletonData>(
        std::vector<SkeletonData::Bone>{
            {.name = "root"},
            {.name = "mirror", .parent = "root", .scale = {-1, 1}},
            {.name = "left", .parent = "mirror", .sprite = "ghost_arm", .position = {21, -2}},
            {.name = "right", .parent = "root", .sprite = "ghost_arm", .position = {21, -2}},
            {.name = "body", .parent = "root", .sprite = "ghost_body"},
            {.name = "face", .parent = "root", .sprite = "ghost_face", .position = {0, 5}},
            {.name = "boo", .parent = "root", .sprite = "ghost_face_boo", .position = {0, 5}, .opacity = 0}},
        std::vector<SkeletonData::Skin>{}, std::vector{idle, play});
}

/// Drawn up once and shared by every copy.
struct SpecialFigures {
    Figure butterfly = ButterflyFigure();
    Figure ghost = GhostFigure();
};

/// A piece whose picture is the figure, with a dark twin.
template <class Kind>
Kind& AddFigurePiece(Node& node, const Figure& figure) {
    // The empty list leaves the picture without a sprite. Its node still matters as the parent of
    // body and shadow, because hiding it on a burst hides both.
    auto& piece = board_parts::AddPiece<Kind>(node, {});
    Node& picture = piece.m_SpriteRender->GetNode();
    piece.m_animation = &picture.AddChild("Body").Add<Skeleton>(figure);
    // The shadow is a second skeleton on the same data, not a copy of the body, so an animation or
    // skin must be set on both for them to agree.
    piece.m_shadow = &picture.AddChild("Shadow").Add<Skeleton>(figure);
    piece.m_shadow->SetColor(engine::kBlack.WithAlpha(0.3f));
    return piece;
}

}  // namespace

Item& BuildButterfly(Node& node) {
    auto& piece = AddFigurePiece<ButterFlyItem>(node, engine::App().Service<SpecialFigures>().butterfly);
    piece.ImageAngle = -90;  // it is drawn head up
    // The whole piece turns in flight; the shadow stays on the ground below it.
    Node& shadow = piece.m_shadow->GetNode();
    // Offset and scale come from `ButterFlyItem`, so a shadow placed there and here cannot drift
    // apart.
    shadow.SetLocalPosition(ButterFlyItem::kShadowOffset).SetLocalScale(ButterFlyItem::kShadowScale);
    piece.m_shadowPos = &shadow.Add<ShadowPos>();
    // The target is the piece's own node, the one that turns, and not the picture.
    piece.m_shadowPos->m_target = &node;
    piece.Light = &AddLight(piece, spray::Frames({"fx_glow"}), 125, 2.4f);

    spray::Spray trail = spray::Glitter(70, 34);
    // The trail waits until it is started, so a butterfly at rest leaves no glitter.
    trail.playsOnEnable = false;
    // It hangs from the piece's node rather than the picture, so it is not hidden with the picture
    // on a burst. A depth of 0.05 puts it behind the body.
    piece.Effect = &node.AddChild("Trail").SetLocalDepth(0.05f).Add<ParticleSystem>(std::move(trail));
    return piece;
}

Item& BuildGhost(Node& node) {
    auto& piece = AddFigurePiece<GhostItem>(node, engine::App().Service<SpecialFigures>().ghost);
    AddLight(piece, spray::Frames({"fx_glow"}), 130, 2.4f).SetTint(Color::Hex(0x9fd8ff));
    // Two empty nodes mark the hands, left first, then right. They lie 0.1 in front of the piece
    // and are fixed to its node, so they do not follow the waving arms of the skeleton.
    for (const float x : {-0.3f, 0.3f}) {
        piece.m_startPos.push_back(&node.AddChild("Hand").SetLocalPosition({x, 0.06f, -0.1f}));
    }
    return piece;
}

}  // namespace special_pieces
