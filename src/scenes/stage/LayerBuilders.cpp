/*
 * Assembles the stage layers that need extra parts such as masks, signs, particles, jewels or a
 * skeleton. A builder gets its layer from `AddLayer`, hangs the parts on the node or on the
 * picture's node, and stores pointers to them in the layer's own fields. The two warps share one
 * template and differ in class, sprite and mask placement. Cake and jewel tree span a 2 x 2 block,
 * measured from its top left cell with y pointing up. Behaviour flags and scores are left to the
 * caller, which sets them after the builder returns.
 */
#include "scenes/stage/LayerBuilders.h"

#include <cmath>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/widgets/UIMask.h"
#include "match/layers/CakePanel.h"
#include "match/layers/CreatorPanel.h"
#include "match/layers/EdgePanels.h"
#include "match/layers/JamPanel.h"
#include "match/layers/JewelTreePanel.h"
#include "match/layers/MagicColorPanel.h"
#include "scenes/effects/Sprays.h"
#include "scenes/stage/LayerParts.h"

namespace board_parts {
namespace {

using engine::GetSprite;
using engine::SkeletonData;

constexpr float kCell = MatchDefine::BoardWidth;
/// From the top left cell of a 2 x 2 block.
constexpr Vec3 kBlockMiddle{kCell / 2, -kCell / 2, 0};

/// A piece in a warp lies 0.02 behind the others on its way in, and as far in front of them on its way out. Each mask
/// hides just the slice around that depth, so the cell beyond the edge may be in use.
constexpr float kWarpSlice = 0.02f;
// Greater depth is further back, so this slice runs from 0.01 to 0.03 behind the other pieces,
// with the entering piece at 0.02 in its middle.
constexpr float kWarpInSliceFront = 0.01f;
// Runs from -0.03 to -0.01, with the leaving piece at -0.02 in its middle.
constexpr float kWarpOutSliceFront = -0.03f;

template <std::derived_from<WarpPanel> Kind>
Panel& BuildWarp(Node& node, std::string_view sprite, float maskBottom, float sliceFront) {
    auto& warp = AddLayer<Kind>(node, {GetSprite(sprite)});
    warp.Particle = &spray::Add(node, spray::Sparkles(3, 36, Color::Hex(0xbff3ff)));
    warp.m_mask = &AddCellMask(node);
    // Half a cell to the left is the cell's left edge. Only the height differs between the two
    // warps.
    warp.m_mask->GetNode().SetLocalPosition(-kCell / 2, maskBottom);
    // The front is subtracted, so the way in gets `kMaskDepth` - 0.01 and the way out `kMaskDepth`
    // + 0.03. Changing `kWarpSlice` means moving both fronts too, or the piece no longer lies
    // mid-slice.
    warp.m_mask->depth = Kind::kMaskDepth - sliceFront;
    warp.m_mask->reach = kWarpSlice;
    return warp;
}

/// Eight slices on a plate. Animation `playNN` lifts one off and eats it.
std::shared_ptr<const SkeletonData> MakeCake() {
    constexpr float kSliceDegrees = 45;
    // Where each slice lies, counted clockwise from the top, in the order of the animations.
    constexpr int kPlaces[] = {6, 7, 0, 1, 4, 5, 3, 2};

    // No animation names the plate, so it stays when the slices are gone.
    std::vector<SkeletonData::Bone> bones{{.name = "plate", .sprite = "cake_plate"}};
    std::vector<SkeletonData::Animation> bites;
    // The first place is 6, so `play01` eats the slice that starts at 270 degrees; the last is 2,
    // so `play08` eats the one at 90.
    for (const int place : kPlaces) {
        const std::string slice = fmt::format("slice{}", place);
        const float degrees = kSliceDegrees * static_cast<float>(place);
        // Sine gives x and cosine gives y because the angle runs clockwise from the top. Place 0
        // has its middle at 22.5 degrees and leaves towards about (0.38, 0.92), up and a little to
        // the right.
        const float middle = glm::radians(degrees + kSliceDegrees / 2);
        const Vec2 outwards(std::sin(middle), std::cos(middle));
        // Positive rotation is counterclockwise, hence the minus sign: place 2 is turned by -90.
        bones.push_back({.name = slice, .sprite = "cake_slice", .rotation = -degrees});
        // The size is read before the push, so numbering starts at 1. The slice stays opaque until
        // 0.2 and is gone at 0.35, just as it ends its move of 36 outwards.
        bites.push_back({.name = fmt::format("play{:02}", bites.size() + 1),
                         .motions = {{.bone = slice,
                                      .position = {{0, Vec2(0)}, {0.35f, outwards * 36.f, Ease::OutQuad}},
                                      .scale = {{0, 1}, {0.1f, 1.1f}, {0.35f, 0.3f, Ease::InQuad}},
                                      .opacity = {{0.2f, 1}, {0.35f, 0}}}}});
    }
    return std::make_shared<SkeletonData>(std::move(bones), std::vector<SkeletonData::Skin>{}, std::move(bites));
}

}  // namespace

Panel& BuildMagicColor(Node& node) {
    auto& layer = AddLayer<MagicColorPanel>(node, {GetSprite("panel_magic_color")});
    layer.Shine = &spray::Add(node, spray::Sparkles(10, 50));
    // A negative depth brings the sparkles in front of the picture.
    layer.Shine->GetNode().SetLocalDepth(-1);
    return layer;
}

Panel& BuildJam(Node& node) {
    auto& jam = AddLayer<JamPanel>(
        node, spray::Frames({"jam_lone", "jam_end", "jam_corner", "jam_straight", "jam_tee", "jam_cross"}));
    float degrees = 0;
    // Taking the pointer by reference fills the layer's own array. The slots go clockwise in
    // quarter turns, 0, -90, -180 and so on, and the corners stay hidden until they are switched
    // on.
    for (Node*& corner : jam.List_SpriteEdge) {
        corner = &AddPicture(node, "InnerCorner", GetSprite("jam_inner_corner")).GetNode();
        corner->SetLocalRotation(degrees).SetActive(false);
        degrees -= 90;
    }
    return jam;
}

Panel& BuildCreator(Node& node, std::string_view offer, std::string_view secondOffer) {
    const bool isMixed = !secondOffer.empty();
    auto& creator =
        AddLayer<CreatorPanel>(node, {GetSprite(fmt::format("creator_body_{}", isMixed ? "mixed" : offer))});
    Node& body = creator.m_SpriteRender->GetNode();
    // Signs hang below the body, so they move with it, and they are stored in the order they are
    // added.
    const auto addSign = [&](std::string_view name, float x, float size) {
        Node& sign = AddPicture(body, "Sign", GetSprite(fmt::format("creator_sign_{}", name))).GetNode();
        creator.m_signs.push_back(&sign.SetLocalPosition(x, 0.08f).SetLocalScale(size));
    };
    if (isMixed) {
        addSign(offer, -0.14f, 0.75f);
        addSign(secondOffer, 0.14f, 0.75f);
    } else {
        addSign(offer, 0, 1);
    }
    creator.sr_handle = &AddPicture(body, "Handle", GetSprite("creator_handle"));
    creator.sr_handle->GetNode().SetLocalPosition(0, -0.2f);
    // The mask goes on the layer's node, not on the body, so moving the body does not move the
    // mask.
    creator.ui_mask = &AddCellMask(node);
    return creator;
}

Panel& BuildWarpIn(Node& node) {
    return BuildWarp<WarpInPanel>(node, "panel_warp_in", -kCell, kWarpInSliceFront);
}

Panel& BuildWarpOut(Node& node) {
    return BuildWarp<WarpOutPanel>(node, "panel_warp_out", 0, kWarpOutSliceFront);
}

Panel& BuildCake(Node& node, char quarter) {
    auto& cake = AddLayer<CakePanel>(node, {});
    cake.m_still = GetSprite(fmt::format("panel_cake_{}", quarter));
    AddCellCollider(node);
    // One skeleton shows the whole cake, so only the top left quarter owns it; the others keep
    // just a still and a collider.
    if (quarter == 'a') {
        Node& whole = cake.m_SpriteRender->GetNode().AddChild("Cake").SetLocalPosition(kBlockMiddle);
        cake.m_animation = &whole.Add<Skeleton>(MakeCake());
    }
    return cake;
}

Panel& BuildJewelTree(Node& node) {
    constexpr Vec2 kPlaces[] = {{-0.21f, 0.32f}, {0.21f, 0.32f}, {-0.37f, -0.08f}, {0.37f, -0.08f}};

    auto& tree = AddLayer<JewelTreePanel>(node, {GetSprite("panel_jewel_tree")});
    Node& picture = tree.m_SpriteRender->GetNode().SetLocalPosition(kBlockMiddle);
    for (const Sprite* sprite : Numbered("jewel_", std::size(kPlaces))) {
        SpriteRenderer& jewel = AddPicture(picture, "Jewel", sprite);
        // The count of jewels stored so far picks the next place, so the push must come after this
        // line.
        jewel.GetNode().SetLocalPosition({kPlaces[tree.m_ListJewel.size()], 0});
        tree.m_ListJewel.push_back(&jewel);
    }
    AddCellCollider(node);
    // The pivot keeps the origin at the centre of the top left cell: of a width of two cells, a
    // quarter (half a cell) lies to the left and one and a half cells to the right, and likewise
    // above and below.
    node.SetSize(Vec2(2 * kCell)).SetPivot({0.25f, 0.75f});
    return tree;
}

}  // namespace board_parts
