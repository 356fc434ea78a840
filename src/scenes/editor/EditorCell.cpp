/*
 * Builds the node of one board cell for the level editor and registers it as a template.
 * `BuildCell` creates the images of the layer slots, the marks and the drop arrows, and stores
 * their pointers in the cell's `EBoard`. The layer images get no sprite here. Children are added
 * from the bottom up, because later ones lie over earlier ones.
 */
#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "engine/Scene.h"
#include "scenes/editor/EditorParts.h"

namespace editor_parts {
namespace {

using engine::GetSprite;

constexpr Vec2 kCell(80);
// The pivot of a cell is its top left corner, so its middle lies 40 to the right and 40 down.
constexpr Vec2 kMiddle{40, -40};

Image& AddImage(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).SetLocalPosition({at, 0}).SetSize(size).Add<Image>();
}

// Gives the inner picture, not the frame around it. Whatever part of the picture leaves the 80 x
// 80 frame is cut off, so it can be shifted without showing over the neighbouring cells.
Image& AddCroppedImage(Node& cell, std::string name) {
    Node& frame = cell.AddChild(std::move(name)).SetLocalPosition({kMiddle, 0}).SetSize(kCell).SetClipping(true);
    return AddImage(frame, "Picture", Vec2(0), kCell);
}

DropEBoard& AddArrows(Node& cell) {
    // An arrow of 36 whose middle is 22 out reaches 22 + 18 = 40, exactly the edge of the cell.
    constexpr float kReach = 22;
    constexpr Vec2 kArrow(36);

    Image& dim = AddImage(cell, "DropArrows", kMiddle, kCell);
    dim.SetSprite(GetSprite("white"));
    dim.SetColor(look::kDim.WithAlpha(0.5f));
    Node& node = dim.GetNode().SetActive(false);
    const auto add = [&](const char* sprite, Vec2 towards) {
        return &look::Picture(node, sprite, sprite, towards * kReach, kArrow).GetNode();
    };
    auto& arrows = node.Add<DropEBoard>();
    arrows.Drop_U = add("gravity_arrow_up", {0, 1});
    arrows.Drop_D = add("gravity_arrow_down", {0, -1});
    arrows.Drop_L = add("gravity_arrow_left", {-1, 0});
    arrows.Drop_R = add("gravity_arrow_right", {1, 0});
    arrows.Drop_Last = add("editor_drop_start", {0, 0});
    return arrows;
}

void BuildCell(Node& node) {
    node.SetSize(kCell).SetPivot(anchor::kTopLeft).Add<engine::HitArea>();
    // Ten less than the cell, so the outlines of neighbours stay 10 apart.
    Patch(node, "Outline", engine::kWhite.WithAlpha(0.05f), kMiddle, kCell - 10.f);

    auto& cell = node.Add<EBoard>();
    cell.m_slotImages[EBoard::D] = &AddImage(node, "PanelD", kMiddle, kCell);
    cell.m_slotImages[EBoard::B] = &AddCroppedImage(node, "PanelB");
    cell.m_slotImages[EBoard::F] = &AddImage(node, "PanelF", kMiddle, kCell);
    cell.m_slotImages[EBoard::Un] = &AddCroppedImage(node, "PanelUn");
    // Smaller than in play, to leave the floors and belts in view.
    cell.Item_Img = &AddImage(node, "Item", kMiddle, Vec2(58));
    cell.PanelUn_Img_Sub = &AddImage(node, "BeltEnd", kMiddle, kCell);
    cell.m_slotImages[EBoard::Up] = &AddImage(node, "PanelUp", kMiddle, kCell);
    cell.m_slotImages[EBoard::T] = &AddImage(node, "PanelT", kMiddle, kCell);
    cell.Etc_Img = &AddImage(node, "Focus", kMiddle, kCell);

    cell.PanelB_Text = &look::Label(node, "Anchor", "", look::Outlined(look::Hue::Gold, 16), {15, -12}, {28, 22});
    // A child of the layer's image, so it moves and vanishes with it.
    cell.PanelT_Text = &look::Label(cell.m_slotImages[EBoard::T]->GetNode(), "Pair", "",
                                    look::Outlined(look::Hue::Purple, 20), {0, 1}, {50, 26});
    Node& random = Patch(node, "RandomColour", look::kCream, {65, -65}, Vec2(26)).GetNode();
    look::Picture(random, "Icon", "piece_random", Vec2(0), Vec2(21));
    cell.m_randomColorMark = &random;
    Node& more = look::Picture(node, "HiddenLayers", "badge_pink", {67, -13}).GetNode().SetLocalScale(0.55f);
    look::Picture(more, "Icon", "icon_plus", {0, 1}, Vec2(28));
    cell.m_hiddenLayersMark = &more;
    // Comes last so that its dim covers the layers and the marks too.
    cell.Drop_EBoard = &AddArrows(node);

    cell.PanelD_Spr1 = GetSprite("floor_even");
    cell.PanelD_Spr2 = GetSprite("floor_odd");
    cell.PanelD_Spr3 = GetSprite("floor_plain");
    cell.ConveyerBelt1 = GetSprite("panel_belt_straight");
    cell.ConveyerBelt2 = GetSprite("panel_belt_corner");
    cell.ConveyerBelt3 = GetSprite("editor_belt_end");
}

}  // namespace

const Template* AddCellTemplate(engine::Scene& scene) {
    return scene.AddTemplate("EditorCell", BuildCell);
}

}  // namespace editor_parts
