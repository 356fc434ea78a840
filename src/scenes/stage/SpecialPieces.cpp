/*
 * Builds the nodes of the line pieces, the bomb, the rainbow and the bonus pieces. Each builder
 * has AddPiece put an item component with its sprites on the node, then decorates the item and
 * returns it as a plain Item. BuildLine and BuildBonus hold what their variants share, so the
 * public functions only choose a class and a sprite name. AddLight hangs a glow on the node of
 * m_SpriteRender, so it has to come after AddPiece.
 */
#include "scenes/stage/SpecialPieces.h"

#include "engine/draw/SpriteRenderer.h"
#include "match/pieces/BombItem.h"
#include "match/pieces/BonusItem.h"
#include "match/pieces/LineItem.h"
#include "match/pieces/RainbowItem.h"
#include "scenes/effects/Sprays.h"
#include "scenes/stage/PieceParts.h"

namespace special_pieces {
namespace {

using namespace board_parts;
using engine::GetSprite;

// A local depth, so it counts from the parent picture and not from the board.
constexpr float kBehindPieces = 0.02f;

template <class Kind>
Item& BuildLine(Node& node, std::string_view sprites) {
    auto& piece = AddPiece<Kind>(node, PerColor(sprites));
    piece.Light = &AddLight(piece, spray::Frames({"fx_light_x", "fx_light_y", "fx_light_c"}), 150, 1.2f);
    return piece;
}

// A bonus piece has one sprite instead of a set per colour, and its light is not stored in the
// piece as those of the lines and the bomb are.
template <class Kind>
Item& BuildBonus(Node& node, std::string_view sprite) {
    auto& piece = AddPiece<Kind>(node, {GetSprite(sprite)});
    piece.m_SpriteRotate = true;
    AddLight(piece, spray::Frames({"fx_glow"}), 135, 0.8f).SetTint(Color::Hex(0xffd96a));
    return piece;
}

}  // namespace

// The emitter loops after half a lifetime: at 1.2 seconds a particle starts every 0.6, when the
// one before it is halfway through.
ParticleSystem& AddLight(Item& piece, Sprites frames, float size, float seconds) {
    Node& node = piece.m_SpriteRender->GetNode().AddChild("Light").SetLocalDepth(kBehindPieces);
    // Two at a time, so that one swells as the other fades.
    return node.Add<ParticleSystem>(spray::Spray{.frames = std::move(frames),
                                                 .burst = 1,
                                                 .duration = seconds / 2,
                                                 .loops = true,
                                                 .prewarm = true,
                                                 .playsOnEnable = true,
                                                 .lifetime = seconds,
                                                 .size = size,
                                                 .sizeOverLife = {{0, 0.6f}, {1, 1, Ease::OutQuad}},
                                                 .alphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                                                 .isAdditive = true});
}

Item& BuildLineX(Node& node) {
    return BuildLine<LineXItem>(node, "line_x_");
}

Item& BuildLineY(Node& node) {
    return BuildLine<LineYItem>(node, "line_y_");
}

Item& BuildCross(Node& node) {
    return BuildLine<LineCItem>(node, "line_c_");
}

Item& BuildBomb(Node& node) {
    auto& piece = AddPiece<BombItem>(node, PerColor("bomb_"));
    piece.Light = &AddLight(piece, spray::Frames({"fx_ring"}), 100, 1.2f);
    return piece;
}

// The aura hangs under the swirl, so it follows the swirl's movement, scale and visibility.
// m_AuraEffect is the swirl's node, not that of the aura picture.
Item& BuildRainbow(Node& node) {
    auto& piece = AddPiece<RainbowItem>(node, {GetSprite("rainbow")});
    Node& picture = piece.m_SpriteRender->GetNode();
    piece.m_spriteAni1 = &AddPicture(picture, "Swirl", GetSprite("rainbow_swirl"));
    piece.m_spriteAni2 = &AddPicture(picture, "Shine", GetSprite("rainbow_shine"));
    piece.m_AuraEffect = &piece.m_spriteAni1->GetNode();
    AddPicture(*piece.m_AuraEffect, "Aura", GetSprite("rainbow_aura")).GetNode().SetLocalDepth(kBehindPieces);
    return piece;
}

Item& BuildBonusCross(Node& node) {
    return BuildBonus<BonusCrossItem>(node, "bonus_cross");
}

Item& BuildBonusBomb(Node& node) {
    return BuildBonus<BonusBombItem>(node, "bonus_bomb");
}

}  // namespace special_pieces
