/*
 * Builds the four test ads out of the game's own pictures. The banner and the rectangle take their
 * height from AdManager and are pinned to the top and the foot of their parent. The interstitial
 * and the video share AddPoster, which supplies the backdrop, the test mark and the close button,
 * and then add their own panel or slogan. The video also fills in the pointers of a TestVideo,
 * which runs the playback display.
 */
#include "scenes/services/TestAds.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "frame/widgets/Motion.h"
#include "scenes/Look.h"
#include "services/AdManager.h"
#include "services/local/ServiceScreen.h"
#include "services/local/TestVideo.h"

namespace {

using look::Hue;

constexpr int kTestAdText = 1160;
constexpr int kSloganText = 1161;
constexpr int kRemarkText = 1162;

void AddJellies(Node& parent, int count, Vec2 at, float side, bool hop) {
    Node& row = parent.AddChild("Jellies").SetLocalPosition(at.x, at.y);
    Animator::State wave{.name = "Hop", .length = 1.4f, .loops = true};
    for (int i = 0; i < count; ++i) {
        // Centres the row on its node: six jellies of 88 stand at -220, -132, -44, 44, 132 and
        // 220.
        const Vec2 rest(side * (i - (count - 1) / 2.f), 0);
        Node& jelly = look::Picture(row, "Jelly", fmt::format("item_{:02}", i + 1), rest, Vec2(side)).GetNode();
        // Each jelly starts 0.13 s after its neighbour and hops for 0.5 s. The sixth lands at 1.15
        // s, within the loop of 1.4 s; beyond seven jellies the last hop would no longer fit.
        const float start = 0.13f * i;
        wave.tracks.push_back({.node = &jelly,
                               .position = {{start, rest},
                                            {start + 0.25f, rest + Vec2(0, side * 0.6f), Ease::OutQuad},
                                            {start + 0.5f, rest, Ease::InQuad}}});
    }
    if (hop) row.Add<Animator>().AddState(std::move(wave));
}

/// What the two full-screen ads share.
void AddPoster(Node& root, const char* backdrop, bool moves) {
    ServiceScreen& screen = root.Stretch().Add<ServiceScreen>();
    // Covers the whole root, so that touches beside the close button do not reach what lies below
    // the ad.
    root.Add<engine::HitArea>();
    look::Backdrop(root, backdrop);
    look::Dim(root, look::kDim.WithAlpha(0.3f));

    Node& rays = look::Picture(root, "Rays", "rays", {0, 200}, Vec2(760)).GetNode().SetOpacity(0.45f);
    if (moves) rays.Add<Rotate>(-24);
    look::Picture(root, "Logo", "logo", {0, 200}, {500, 365});
    AddJellies(root, 6, {0, -90}, 88, moves);
    look::Label(root, "Remark", kRemarkText, look::kNotice.Sized(24), Vec2(0), {560, 70})
        .GetNode()
        .Anchor(anchor::kBottom, {0, 70});

    // The text comes back, and its parent is the plate. Anchoring the text alone would leave the
    // plate in the middle.
    look::Plate(root, "Mark", kTestAdText, Hue::Gold, Vec2(0), 220)
        .GetNode()
        .Parent()
        ->Anchor(anchor::kTopLeft, {130, -56});
    look::PictureButton(root, "CloseAd", "button_close", Vec2(0), Vec2(0), [&screen] { screen.Dismiss(); })
        .GetNode()
        .Anchor(anchor::kTopRight, {-56, -56});
}

}  // namespace

void BuildTestBanner(Node& root) {
    const Vec2 size(620, AdManager::Instance()->Banner_Height());
    root.SetSize(size).SetPivot(anchor::kTop).Anchor(anchor::kTop);
    // The card is 2 lower than the root and sits 1 below its centre, which leaves a gap of 2 at
    // the top and none at the bottom.
    Node& card = look::Picture(root, "Card", "panel_pill", Vec2(0), size - Vec2(0, 2)).GetNode();
    card.Anchor(anchor::kCenter, {0, -1});
    AddJellies(card, 3, {-230, 2}, 40, false);
    look::Label(card, "Slogan", kSloganText, look::kBody.Sized(24), {-18, 2}, {284, 40});
    // Scaled to 0.8, the plate is 152 wide and spans 142 to 294, clear of the slogan, which ends
    // at 124, and inside the card's edge at 310.
    look::Plate(card, "Mark", kTestAdText, Hue::Gold, {218, 1}, 190).GetNode().Parent()->SetLocalScale(0.8f);
}

void BuildTestRectangle(Node& root) {
    const float height = AdManager::Instance()->Banner_Medium_Height();
    // Only widths follow the height; the places inside are fixed. The scenery reaches up to 136,
    // so the height has to be at least 272 to hold it.
    const Vec2 size(height * 1.2f, height);
    root.SetSize(size).SetPivot(anchor::kBottom).Anchor(anchor::kBottom);
    Node& card = look::Panel(root, "Card", Vec2(0), size).Anchor(anchor::kCenter);
    // Clipping cuts the backdrop to this window, so that it does not spill over the card.
    Node& scenery = card.AddChild("Scenery").SetLocalPosition(0, 36).SetSize(size.x - 48, 200).SetClipping(true);
    look::Backdrop(scenery, "backdrop_1");
    look::Picture(scenery, "Logo", "logo", {0, -8}, {240, 175});
    look::Plate(card, "Mark", kTestAdText, Hue::Gold, {-92, 132}, 190).GetNode().Parent()->SetLocalScale(0.8f);
    look::Label(card, "Slogan", kSloganText, look::kBody, {0, -102}, {size.x - 56, 56});
}

void BuildTestInterstitial(Node& root) {
    AddPoster(root, "backdrop_4", false);
    look::Label(root, "Slogan", kSloganText, look::Outlined(Hue::Pink, 46), {0, -230}, {560, 130});
}

void BuildTestVideo(Node& root) {
    AddPoster(root, "backdrop_5", true);
    auto& video = root.Add<TestVideo>();
    Node& panel = look::Panel(root, "Playback", {0, -275}, {560, 190});
    video.progress = &look::ProgressBar(panel, "Progress", Hue::Green, {0, -46}, 480);

    // This group and the finished one below stand at the same place with captions laid out alike,
    // so they are meant to be shown one at a time. TestVideo gets both.
    video.whilePlaying = &panel.AddChild("Playing").SetLocalPosition(0, 28);
    Node& disc = look::Picture(*video.whilePlaying, "Disc", "button_round_blue", {-200, 0}).GetNode();
    // Empty at first; TestVideo holds the pointer to write the remaining time.
    video.secondsLeft = &look::Label(disc, "Seconds", "", look::Outlined(Hue::Blue, 42), {0, 4}, Vec2(60));
    look::Label(*video.whilePlaying, "Caption", 1163, look::kBody, {48, 2}, {380, 80});

    video.whenFinished = &panel.AddChild("Finished").SetLocalPosition(0, 28);
    look::Picture(*video.whenFinished, "Gift", "gift", {-200, 2}, Vec2(92));
    look::Label(*video.whenFinished, "Caption", 1164, look::kBody, {48, 2}, {380, 80});
}
