/*
 * Builds the layer of a conveyor belt: a base picture with two sets of running arrows, a
 * cell-sized mask and a gate. AddLayer has to come first, because both sets of arrows hang from
 * the picture it creates. The parts are then handed to the ConveyerBeltPanel through its fields.
 */
#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/widgets/UIMask.h"
#include "match/layers/ConveyerBeltPanel.h"
#include "scenes/stage/LayerBuilders.h"
#include "scenes/stage/LayerParts.h"

namespace board_parts {
namespace {

using engine::GetSprite;

constexpr float kSecondsPerFrame = 0.05f;

Animator& AddArrows(Node& picture, std::string_view prefix) {
    engine::Keys<const Sprite*> frames;
    float time = 0;
    for (const Sprite* frame : Numbered(prefix, 4)) {
        frames.push_back({time, frame});
        // Time moves on after the key is added, so the keys lie at 0, 0.05, 0.1 and 0.15 and the
        // length becomes 0.2. The last frame thus shows as long as the others before the loop
        // restarts.
        time += kSecondsPerFrame;
    }
    // The picture starts without a sprite, since the track supplies one from time 0.
    return AddPicture(picture, "Arrows")
        .GetNode()
        .Add<Animator>()
        .AddState({.name = "ConveyerBelt1", .length = time, .loops = true, .tracks = {{.sprite = frames}}});
}

}  // namespace

Panel& BuildBelt(Node& node) {
    auto& belt = AddLayer<ConveyerBeltPanel>(node, {GetSprite("panel_belt_straight"), GetSprite("panel_belt_corner")});
    belt.m_moveAnimator1 = &AddArrows(belt.m_SpriteRender->GetNode(), "belt_arrows_straight_");
    belt.m_moveAnimator2 = &AddArrows(belt.m_SpriteRender->GetNode(), "belt_arrows_corner_");

    UIMask& mask = AddCellMask(node);
    mask.depth = 0.05f;  // just in front of the piece that crosses the open end
    belt.m_Mask = &mask.GetNode();

    // In front of the pieces, so that they vanish under it.
    belt.m_Particle = &node.AddChild("Gate");
    AddPicture(*belt.m_Particle, "Picture", GetSprite("belt_gate")).GetNode().SetLocalDepth(-0.25f);
    return belt;
}

}  // namespace board_parts
