/*
 * Builds the two jelly pieces whose bodies are animated skeletons, a bear and a monster. Each
 * figure is a set of bones, a skin for each colour and some named animations, described once and
 * held by a service. The builders add the piece first and then hang a skeleton with the shared
 * figure under its picture. Motions and skins refer to bones by name only, so renaming a bone
 * means changing every motion and skin that mentions it.
 */
#include "engine/Application.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/widgets/PropertyTweens.h"
#include "match/pieces/JellyBearItem.h"
#include "match/pieces/JellyMon.h"
#include "scenes/effects/Sprays.h"
#include "scenes/stage/ObstaclePieces.h"
#include "scenes/stage/PieceParts.h"
#include "scenes/stage/SpecialPieces.h"

namespace obstacle_pieces {
namespace {

using namespace board_parts;
using engine::GetSprite, engine::Keys, engine::SkeletonData;
using Animation = SkeletonData::Animation;
using Figure = std::shared_ptr<const SkeletonData>;

/// A skin for each colour, from pieces whose sprite names lack only the colour.
std::vector<SkeletonData::Skin> ColorSkins(const std::vector<SkeletonData::Skin::Piece>& pieces) {
    // Each skin completes the names for its colour, so "bear_arm_" becomes "bear_arm_red". A
    // sprite in all six colours is needed for every piece passed in.
    std::vector<SkeletonData::Skin> skins;
    for (const std::string color : {"red", "yellow", "green", "blue", "purple", "orange"}) {
        skins.push_back({color, pieces});
        // Changes the copy in the skin and not the list passed in, which the next colour needs
        // without an ending.
        for (SkeletonData::Skin::Piece& piece : skins.back().pieces) piece.sprite += color;
    }
    return skins;
}

Figure BearFigure() {
    // The arm goes up to 60 degrees twice, with a dip to 25 after each, and is down again at 1.2
    // s.
    const Keys<float> wave{{0, 0}, {0.2f, 60}, {0.4f, 25}, {0.6f, 60}, {0.8f, 25}, {1.2f, 0}};
    const Animation waves{.name = "idle00",
                          .motions = {{.bone = "right", .rotation = wave},
                                      {.bone = "head", .rotation = {{0, 0}, {0.3f, 9}, {0.9f, 9}, {1.2f, 0}}}}};
    // The hops peak at 0.2 and 0.6 s, together with the raised arms.
    const Animation cheers{
        .name = "idle01",
        .motions = {{.bone = "left", .rotation = wave},
                    {.bone = "right", .rotation = wave},
                    {.bone = "root",
                     .position = {{0, {0, 0}}, {0.2f, {0, 4}}, {0.4f, {0, 0}}, {0.6f, {0, 4}}, {0.8f, {0, 0}}}}}};
    // Width and height change in opposite directions, 1.12 against 0.88, so the bear seems to keep
    // its volume.
    const Animation wobbles{
        .name = "idle02",
        .motions = {{.bone = "root", .scale = {{0, 1}, {0.15f, {1.12f, 0.88f}}, {0.4f, {0.95f, 1.05f}}, {0.7f, 1}}},
                    {.bone = "head", .rotation = {{0, 0}, {0.25f, -10}, {0.6f, 10}, {1, 0}}}}};
    // Ends at the angle it starts with, so the flapping can repeat without a jump.
    const Keys<float> flap{{0, 30}, {0.125f, 70}, {0.25f, 30}};
    const Animation jumps{.name = "play",
                          .motions = {{.bone = "left", .rotation = flap}, {.bone = "right", .rotation = flap}}};

    // The mirror bone flips x, so the left arm can use the sprite, the place and the curves of the
    // right one: its 14 comes out at -14. The head's sprite is offset from its bone, so the head
    // tilts about the neck and not about its own middle.
    return std::make_shared<SkeletonData>(
        std::vector<SkeletonData::Bone>{
            {.name = "root"},
            {.name = "mirror", .parent = "root", .scale = {-1, 1}},
            {.name = "left", .parent = "mirror", .sprite = "bear_arm_red", .position = {14, -8}, .rotation = 12},
            {.name = "right", .parent = "root", .sprite = "bear_arm_red", .position = {14, -8}, .rotation = 12},
            {.name = "body", .parent = "root", .sprite = "bear_body_red", .position = {0, -14}},
            {.name = "head", .parent = "root", .sprite = "bear_head_red", .offset = {0, 13}}},
        ColorSkins({{"left", "bear_arm_"}, {"right", "bear_arm_"}, {"body", "bear_body_"}, {"head", "bear_head_"}}),
        std::vector{waves, cheers, wobbles, jumps});
}

Figure MonsterFigure() {
    // The hungry face is visible by default and the other two are not. An animation that shows
    // another face must therefore hide this one as well, or both would be drawn. A single key
    // holds its value throughout.
    const SkeletonData::Motion notHungry{.bone = "hungry", .opacity = {{0, 0}}};
    const SkeletonData::Motion content{.bone = "full", .opacity = {{0, 1}}};

    const Animation breathes{.name = "idle00",
                             .motions = {{.bone = "root", .scale = {{0, 1}, {0.75f, {1.04f, 0.95f}}, {1.5f, 1}}}}};
    // The face slides by two units in time with the lean, which looks like a glance to the side.
    const Animation looksAbout{
        .name = "idle01",
        .motions = {{.bone = "root", .rotation = {{0, 0}, {0.5f, 4}, {1.5f, -4}, {2, 0}}},
                    {.bone = "hungry", .position = {{0, {0, 0}}, {0.5f, {-2, 0}}, {1.5f, {2, 0}}, {2, {0, 0}}}}}};
    // Played four times as fast.
    const Animation gulps{
        .name = "play",
        .motions = {{.bone = "root", .scale = {{0, 1}, {0.7f, {1.1f, 1.25f}}, {1.6f, {1.25f, 0.85f}}, {2.2f, 1}}},
                    {.bone = "eat", .opacity = {{0, 1}}},
                    notHungry}};
    // Ends at a scale of 1.05, where the bounce starts, so one can follow the other without a
    // jump.
    const Animation fillsUp{
        .name = "full00",
        .motions = {
            {.bone = "root", .scale = {{0, 1}, {0.3f, 1.3f, Ease::OutBack}, {0.6f, 1.05f}}}, notHungry, content}};
    // The body crouches until 0.15 s, is highest at 0.4 s, lands at 0.65 s and flattens just
    // after. The scale returns to its first value of 1.05, so the bounce can repeat.
    const Animation bounces{
        .name = "full01",
        .motions = {
            {.bone = "root",
             .position = {{0.15f, {0, 0}}, {0.4f, {0, 6}, Ease::OutQuad}, {0.65f, {0, 0}, Ease::InQuad}},
             .scale = {{0, 1.05f}, {0.15f, {1.14f, 0.94f}}, {0.35f, {1, 1.1f}}, {0.7f, {1.1f, 1}}, {0.9f, 1.05f}}},
            notHungry,
            content}};

    // The root is at its foot, so that it squashes against the ground.
    return std::make_shared<SkeletonData>(
        std::vector<SkeletonData::Bone>{
            {.name = "root", .position = {0, -26}},
            {.name = "body", .parent = "root", .sprite = "jellymon_body_red", .position = {0, 26}},
            {.name = "hungry", .parent = "body", .sprite = "jellymon_face_hungry"},
            {.name = "eat", .parent = "body", .sprite = "jellymon_face_eat", .opacity = 0},
            {.name = "full", .parent = "body", .sprite = "jellymon_face_full", .opacity = 0}},
        ColorSkins({{"body", "jellymon_body_"}}), std::vector{breathes, looksAbout, gulps, fillsUp, bounces});
}

/// Drawn up once and shared by every copy.
struct JellyFigures {
    // The figures are const behind shared pointers, so no piece can change what the others show.
    Figure bear = BearFigure();
    Figure monster = MonsterFigure();
};

}  // namespace

Item& BuildJellyBear(Node& node) {
    // Comes first, because the body hangs under the sprite renderer's node that the piece already
    // has. The effects hang on the piece's own node instead, so they do not follow the picture's
    // movement.
    auto& piece = AddPiece<JellyBearItem>(node, {});
    Node& picture = piece.m_SpriteRender->GetNode();
    piece.m_animation = &picture.AddChild("Body").Add<Skeleton>(engine::App().Service<JellyFigures>().bear);
    piece.AnimEffect = &spray::Add(node, spray::Sparkles(5, 40));
    piece.Effect = &spray::Add(node, spray::Ring(95, 0.35f));
    return piece;
}

Item& BuildJellyMon(Node& node) {
    // Only a reference to the service's pointer; the two skeletons below are made from the same
    // figure.
    const Figure& figure = engine::App().Service<JellyFigures>().monster;
    auto& piece = AddPiece<JellyMon>(node, {});
    Node& picture = piece.m_SpriteRender->GetNode();

    piece.TouchEffect = &special_pieces::AddLight(piece, spray::Frames({"fx_glow"}), 170, 1.2f);
    piece.TouchEffect->SetTint(Color::Hex(0xffe27a));
    piece.TutorialEffect = &AddPicture(picture, "Frame", GetSprite("cell_focus")).GetNode();
    piece.TutorialEffect->Add<TweenAlpha>().to = 0.4f;

    // Holds body and shadow, so that moving it moves both.
    piece.m_actor = &picture.AddChild("Figure");
    piece.m_animation = &piece.m_actor->AddChild("Body").Add<Skeleton>(figure);
    // A skeleton of its own with the same figure, so it can take every pose of the body. An
    // animation started on the body must be started here too, or the outlines part.
    piece.m_shadow = &piece.m_actor->AddChild("Shadow").Add<Skeleton>(figure);
    piece.m_shadow->SetColor(engine::kBlack.WithAlpha(0.3f));

    Node& gauge = AddPicture(picture, "Gauge", GetSprite("jellymon_gauge")).GetNode().SetLocalPosition(0, -0.29f);
    // A node apart from the gauge, so that the fill can change without the frame around it.
    piece.m_gaugeFill = &AddPicture(gauge, "Fill", GetSprite("jellymon_gauge_fill")).GetNode();
    piece.m_gaugeFill->SetLocalPosition(-0.21f, 0);
    return piece;
}

}  // namespace obstacle_pieces
