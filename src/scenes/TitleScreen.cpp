/*
 * Puts the backdrop and the logo under a parent, and builds the start-up screen around them.
 * `AddTitleScreen` has to add the art first, since it looks up the backdrop by its node name.
 */
#include "scenes/TitleScreen.h"

#include "frame/UI_Main.h"
#include "scenes/Look.h"

Node& AddTitleArt(Node& parent) {
    const auto [backdrop, logo] = kTitleArt;
    look::Backdrop(parent, backdrop);
    return look::Picture(parent, "Logo", logo, {0, 170}, {560, 410}).GetNode();
}

UI_Base& AddTitleScreen(Node& canvas) {
    Node& root = canvas.AddChild("Title").Stretch();
    const Node& logo = AddTitleArt(root);

    auto& title = root.Add<UI_Main>();
    title.m_art = {root.Find("Backdrop")->Get<Image>(), logo.Get<Image>()};
    title.m_GameState = GAMESTATE::Main;
    title.Progress_bar = &look::ProgressBar(root, "Progress", look::Hue::Gold, Vec2(0), 420);
    // The bar's parent is its track, so placing and hiding the track takes the bar with it.
    Node& track = title.Progress_bar->GetNode().Parent()->Anchor(anchor::kBottom, {0, 90}).SetActive(false);
    title.Progress_barbg = track.Get<Image>();
    return title;
}
