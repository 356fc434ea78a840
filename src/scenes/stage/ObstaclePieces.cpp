/*
 * Builds the obstacle and goal pieces. `AddPiece` supplies the collider, actor and picture, and
 * the builders add sprites and the extra parts their class needs, such as a counter, light or
 * twinkle. Flags and scores are not set here.
 */
#include "scenes/stage/ObstaclePieces.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "frame/widgets/PropertyTweens.h"
#include "match/pieces/ChameleonItem.h"
#include "match/pieces/DonutItem.h"
#include "match/pieces/FoodItem.h"
#include "match/pieces/KeyItem.h"
#include "match/pieces/SpiralItem.h"
#include "match/pieces/TimeBombItem.h"
#include "scenes/effects/Sprays.h"
#include "scenes/stage/PieceParts.h"
#include "scenes/stage/SpecialPieces.h"

namespace obstacle_pieces {
namespace {

using namespace board_parts;
using engine::GetSprite;

/// Sparkles that come and go over that area, at the piece's own depth so that masks cut them with it.
ParticleSystem& AddTwinkle(Item& piece, Vec2 area, float rate, Color color) {
    // Being below the picture, the sparkles vanish with it when the piece bursts. Rate times
    // lifetime gives how many show at once: a rate of 6 keeps about 2 to 4 alive, a rate of 2.5
    // between 1 and 2.
    Node& node = piece.m_SpriteRender->GetNode().AddChild("Twinkle");
    return node.Add<ParticleSystem>(spray::Spray{.frames = spray::Frames({"fx_sparkle"}),
                                                 .rate = rate,
                                                 .duration = 1,
                                                 .loops = true,
                                                 .playsOnEnable = true,
                                                 .lifetime = {0.4f, 0.7f},
                                                 .area = area,
                                                 .size = {16, 26},
                                                 .spin = {-120, 120},
                                                 .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                                                 .color = color});
}

}  // namespace

Item& BuildDonut(Node& node) {
    return AddPiece<DonutItem>(node, {GetSprite("item_donut")});
}

Item& BuildSpiral(Node& node) {
    return AddPiece<SpiralItem>(node, {GetSprite("item_spiral")});
}

Item& BuildKey(Node& node) {
    return AddPiece<KeyItem>(node, PerColor("key_"));
}

Item& BuildChameleon(Node& node) {
    Sprites sprites = PerColor("chameleon_");
    // Order matters: the plain sprites come first and the changing ones follow. With n colours,
    // colour i has its plain sprite at i and its changing one at n + i.
    for (const Sprite* changing : PerColor("chameleon_change_")) sprites.push_back(changing);
    auto& piece = AddPiece<ChameleonItem>(node, std::move(sprites));
    piece.Light = &special_pieces::AddLight(piece, spray::Frames({"fx_glow"}), 100, 3);
    return piece;
}

Item& BuildTimeBomb(Node& node) {
    auto& piece = AddPiece<TimeBombItem>(node, PerColor("time_bomb_"));

    // The counter is a child of the picture, so it is hidden together with it.
    Node& counter = piece.m_SpriteRender->GetNode().AddChild("Counter");
    counter.SetLocalPosition(-0.02f, -0.04f).SetSize(0.36f, 0.4f);
    piece.m_Text = &counter.Add<Text>("", engine::TextStyle{.size = 0.28f, .outlineWidth = 0.08f});
    // Without wrapping the number stays on one line, and best fit adapts the text to the box, so
    // more digits get smaller rather than spilling over.
    piece.m_Text->SetWrapping(false);
    piece.m_Text->SetBestFit(true);
    piece.m_TextColor = false;  // blue and purple are hard to read on the dark plate

    // The tiny area keeps the sparkles at one point, unlike the 52 x 52 that `BuildFood` spreads
    // over the whole picture.
    piece.m_Light = &AddTwinkle(piece, {5, 5}, 6, Color::Hex(0xffe27a));
    piece.m_Light->GetNode().SetLocalPosition(0.24f, 0.27f);  // the end of the fuse

    // The tween sits on the actor, above the picture, so bomb, counter and sparks pulse together.
    // It stays disabled until something turns it on.
    piece.m_TweenScale = &piece.m_Actor->Add<TweenScale>();
    piece.m_TweenScale->m_to = Vec2(1.16f);
    piece.m_TweenScale->m_duration = 0.35f;
    piece.m_TweenScale->SetEnabled(false);
    return piece;
}

Item& BuildFood(Node& node, int number) {
    // The zero is part of the fixed text, so only single digits give a two-digit name: 3 becomes
    // `Food_03`.
    auto& piece = AddPiece<FoodItem>(node, {GetSprite("Food_0" + std::to_string(number))});
    // The piece keeps the node of the twinkle, not the particle system.
    piece.m_Effect = &AddTwinkle(piece, {52, 52}, 2.5f, engine::kWhite).GetNode();
    return piece;
}

}  // namespace obstacle_pieces
