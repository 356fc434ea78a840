/*
 * Builds the stage's display as one inactive root under the canvas and fills in the pointers of
 * its UI_ThreeMatch. Parts of fixed width stand in a column, while panels, banners and the present
 * hang on the root itself.
 */
#include "scenes/stage/Hud.h"

#include "scenes/map/Animals.h"
#include "screens/stage/UI_ThreeMatch.h"

UI_ThreeMatch& AddHud(Node& canvas) {
    using namespace hud;

    Node& root = canvas.AddChild("UI_ThreeMatch").Stretch().SetActive(false);
    auto& display = root.Add<UI_ThreeMatch>();
    display.m_GameState = GAMESTATE::ThreeMatch;
    display.m_threeMatchObject = &root;

    Node& column = root.AddChild("Column").Stretch(anchor::kBottom, anchor::kTop, {kColumnWidth, 0});
    // 72 + 168 = 240 below the top; the lower point stands 132 + 46 = 178 above the bottom.
    display.m_topPoint = &column.AddChild("TopPoint").Anchor(anchor::kTop, {0, -kBannerAdHeight - kTopBarHeight});
    display.m_bottomPoint =
        &column.AddChild("BottomPoint").Anchor(anchor::kBottom, {0, kButtonBarHeight + kParadeHeight});
    Node& miniature = column.AddChild("Animals").Anchor(anchor::kBottom, {0, kButtonBarHeight}).SetLocalScale(0.62f);
    display.m_animalManager = &AddParade(miniature, {0, 80}, 1.6f * kColumnWidth);
    // Goes in before the button bar, whose block has to cover it.
    AddTopBar(display, column);
    AddButtonBar(display, column);

    display.m_scorePanel = &root.AddChild("ScorePanel").Stretch();
    display.m_objPanel = &root.AddChild("ObjectPanel").Stretch();
    AddCellTemplates(display);
    AddRewardBox(root);
    AddBanners(display, root);
    return display;
}

Node& hud::AddTopSlot(Node& column, std::string name) {
    // The middle of the bar, 72 + 168 / 2 = 156 below the top.
    return column.AddChild(std::move(name)).Anchor(anchor::kTop, {0, -kBannerAdHeight - kTopBarHeight / 2});
}
