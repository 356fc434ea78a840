/*
 * Builds the meadow with the scrolling list of stage buttons. AddStageList puts a StageItemManager
 * on the meadow, lays the trail into the content node and hands that node to a grid view, together
 * with a template made by BuildStageButton. Trail and buttons share kGrid, so a change to its
 * pitch or padding moves both, but the trail's drawing has to be changed with it.
 */
#include "engine/Scene.h"
#include "engine/ui/LoopGridView.h"
#include "frame/widgets/Motion.h"
#include "frame/widgets/PropertyTweens.h"
#include "scenes/ButtonMotion.h"
#include "scenes/Look.h"
#include "scenes/map/MapParts.h"
#include "screens/map/StageItemManager.h"

namespace worldmap {
namespace {

/// It matches the drawing of "map_trail", which is two rows high.
constexpr engine::LoopGridView::Layout kGrid{
    .columns = 4, .pitch = {130, 156}, .paddingTop = 24, .paddingBottom = 250, .winds = true};
constexpr Color kGrass = Color::Hex(0x8fd95f);

void AddStars(Node& node, StageItem& item) {
    constexpr Vec2 kPlaces[] = {{-36, -38}, {0, -48}, {36, -38}};
    item.m_StarObj = &node.AddChild("Earned");
    // The sockets all go in before the first star, and a star is slightly larger, so an earned one
    // covers its socket. m_Stars runs from left to right.
    for (const Vec2 at : kPlaces) look::Picture(*item.m_StarObj, "Socket", "star_small_off", at, Vec2(40));
    for (const Vec2 at : kPlaces) {
        item.m_Stars.push_back(&look::Picture(*item.m_StarObj, "Star", "star_small_on", at, Vec2(42)).GetNode());
    }
}

void AddNextMark(Node& node, StageItem& item) {
    // Everything that marks the next stage hangs from this one node, so that it can be switched as
    // a whole.
    item.m_Select = &node.AddChild("Next");
    look::Picture(*item.m_Select, "Rays", "rays", Vec2(0), Vec2(250)).GetNode().Add<Rotate>(-30);
    look::Picture(*item.m_Select, "Face", "stage_next");
    Node& pin = look::Picture(*item.m_Select, "Pin", "stage_pin", {0, 36}).GetNode().SetPivot(anchor::kBottom);
    AddPulse(pin, 1.18f, 0.45f);
}

/// The button of the next stage takes the special idle.
void BuildStageButton(Node& node) {
    auto& item = node.Add<StageItem>();
    Button& button = look::MakeButton(node.SetSize(116, 116), [&item] { item.OnStageStartButtonClick(); });
    // Later children lie in front: the number and the stars stay readable over the cover and the
    // next mark.
    Node& face = node.AddChild("Face").Stretch();
    item.m_Back = &look::Picture(face, "Back", "stage_cleared").GetNode();
    item.m_Cover = &look::Picture(face, "Cover", "stage_locked").GetNode();
    look::Picture(*item.m_Cover, "Padlock", "padlock", {0, -42}, Vec2(42));
    AddNextMark(face, item);
    item.m_StageNum = &look::Label(face, "Number", "", look::Outlined(look::Hue::Purple, 38), {0, 7}, {72, 52});
    item.m_StageNum->SetWrapping(false);
    AddStars(face, item);
    look::AddButtonMotion(button);
}

/// The winding trail under the buttons, with groves beside it for wide screens and a treasure at its end.
void AddTrail(Node& content, int stages) {
    // Rows count from 0, so `rows` itself is the row just past the last stage, where the treasure
    // goes. With 8 stages that is row 2, whose middle is at -24 - 2.5 * 156 = -414.
    const int rows = stages / kGrid.columns;
    const auto middleOf = [](float row) { return -kGrid.paddingTop - (row + 0.5f) * kGrid.pitch.y; };
    Node& trail = content.AddChild("Trail").Anchor(anchor::kTop);
    // One piece more at each end, for when the list is pulled past it.
    for (int row = -2; row < rows + 4; row += 2) {
        // A bend covers two rows and is centred on the line between them: for rows 0 and 1 that is
        // -180.
        const float y = middleOf(static_cast<float>(row) + 0.5f);
        // Swaps the groves from one bend to the next. The test against 0 also holds for the row
        // -2, where the remainder is -2. A negative scale mirrors a grove on the left.
        const float side = row % 4 == 0 ? 1.f : -1.f;
        look::Picture(trail, "Bend", "map_trail", {0, y});
        look::Picture(trail, "Grove", "map_grove_0", {690 * side, y}).GetNode().SetLocalScale({side, 1});
        look::Picture(trail, "Grove", "map_grove_1", {-690 * side, y}).GetNode().SetLocalScale({-side, 1});
    }
    look::Picture(trail, "Finish", "coins_5", {0, middleOf(static_cast<float>(rows)) + 16});
}

}  // namespace

void AddStageList(Node& root) {
    // The size is 488 less than the root's height and the centre moves down by 148. The top edge
    // thus ends up 392 below the root's top and the bottom edge 96 above its foot, on a screen of
    // any height.
    Node& meadow = root.AddChild("StageList")
                       .Stretch(anchor::kBottomLeft, anchor::kTopRight, {0, -kHedgeDepth - kMeadowFoot})
                       .SetAnchoredPosition({0, (kMeadowFoot - kHedgeDepth) / 2});
    meadow.Add<Image>(engine::GetSprite("white")).SetColor(kGrass);
    auto& list = meadow.Add<StageItemManager>();

    Node& content = meadow.AddChild("Content");
    // The trail enters the content before the grid view gets it, so that the buttons come to lie
    // over it.
    AddTrail(content, list.LastStage);
    const Template* button = root.GetScene().AddTemplate("StageItem", BuildStageButton);
    list.m_gridView = &meadow.Add<engine::LoopGridView>(content, *button, kGrid);
}

}  // namespace worldmap
