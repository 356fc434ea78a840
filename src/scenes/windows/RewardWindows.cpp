/*
 * Builds the chest window and the daily reward window and registers their templates. Both place
 * their prize in a showcase with turning rays and let it spring up through Celebrate when its node
 * is shown. The chest window holds the nodes for its different states at once, several of them at
 * the same spot, and gives the window pointers with which to place and switch them.
 */
#include "scenes/windows/RewardWindows.h"

#include "engine/animation/Animator.h"
#include "frame/widgets/Motion.h"
#include "scenes/Look.h"
#include "scenes/effects/Sprays.h"
#include "scenes/map/MapParts.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/rewards/AdRewardWindow.h"
#include "screens/rewards/DailyRewardWindow.h"

namespace {

using look::Hue;

constexpr int kOpenText = 1321;
constexpr int kCollectText = 1322;
constexpr int kComeBackText = 1323;

/// A well in which rays of light turn.
Node& AddShowcase(Node& parent, Vec2 at, Vec2 size) {
    Node& well = look::Well(parent, "Showcase", at, size);
    // For a showcase of 466 by 380 the glow measures 450 by 368 and the rays 506 square. The rays
    // are thus larger than the glow, and clipping cuts off what stands out.
    Node& glow = well.AddChild("Glow").SetSize(size - Vec2(16, 12)).SetClipping(true);
    look::Picture(glow, "Rays", "rays", Vec2(0), Vec2(size.x + 40)).GetNode().Add<Rotate>(-20.f);
    return well;
}

/// The node springs up in a shower of stars whenever it is shown.
void Celebrate(Node& node, float delay) {
    // The scale is held at 0.7 until the delay is over. The extra 0.01 keeps the first two keys
    // apart when the delay is 0: the keys are then at 0, 0.01 and 0.35, and with a delay of 0.2 at
    // 0, 0.21 and 0.55.
    node.Add<Animator>().AddState(
        {.name = "Pop", .tracks = {{.scale = {{0, 0.7f}, {delay + 0.01f, 0.7f}, {delay + 0.35f, 1, Ease::OutBack}}}}});
    // Each shower is a copy, because the elements of an initializer list are const and could be
    // neither changed nor moved from. The flag has to be set before the move.
    for (spray::Spray shower : {spray::Stars(12, 210, Color::Hex(0xffd84a)), spray::Sparkles(16, 180)}) {
        shower.playsOnEnable = true;
        spray::Add(node, spray::After(delay, std::move(shower)));
    }
}

// Hands its three parts back through the pointer references. Each slot starts in the middle of the
// content, so the three lie on top of each other until they are placed; icon and count are
// children and move along.
void AddSlot(Node& content, Image*& slot, Image*& icon, Text*& count) {
    slot = &look::Picture(content, "Slot", "panel_card", Vec2(0), {118, 136});
    icon = &look::Picture(slot->GetNode(), "Icon", "coin", {0, 18}, Vec2(82));
    count = &look::Label(slot->GetNode(), "Count", "", look::kNumber.Sized(32), {0, -40}, {98, 40});
}

void AddChestButtons(Node& content, AdRewardWindow& window) {
    constexpr Vec2 kHalfWidth(206, 96);
    const Action open = [&window] { window.OnClickOpen(); };
    window.m_openBtn = &look::TextButton(content, "Open", kOpenText, Hue::Green, {0, -260}, {320, 96}, open);
    // The chest itself takes the tap too, for as long as the button is there.
    window.m_openBtn->GetNode().AddChild("Chest").SetLocalPosition(0, 320).SetSize(340, 300).Add<Button>(open);

    // This button and the next both start in the middle, where they overlap until the window sets
    // their places.
    window.m_RecvBtn = &look::TextButton(content, "Receive", kCollectText, Hue::Green, Vec2(0), kHalfWidth,
                                         [&window] { window.OnClickRecv(); });
    window.m_adsBtn = &look::PictureButton(content, "AdMore", "button_purple", Vec2(0), kHalfWidth,
                                           [&window] { window.OnClickAd(); });
    Node& face = window.m_adsBtn->GetNode().AddChild("Face").SetLocalPosition(-8, 4);
    window.m_adItemSptite = &look::Picture(face, "Extra", "coin", {-32, 0}, Vec2(56));
    window.m_adItemCount = &look::Label(face, "Count", "", look::Outlined(Hue::Purple, 42), Vec2(0), {92, 56});
    Node& mark = look::Picture(window.m_adsBtn->GetNode(), "Mark", "button_round_blue", {88, 42}, Vec2(58)).GetNode();
    look::Picture(mark, "Icon", "icon_video", {0, 2}, Vec2(34));
}

void BuildChestWindow(Node& root, AdRewardWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 710}, "");
    window.m_titleLabel = &frame.title;
    Node& content = frame.panel.AddChild("Content").SetLocalPosition(0, 4);

    AddShowcase(content, {0, 68}, {466, 380});
    window.m_boxSprite = &content.AddChild("ClosedChest").SetLocalPosition(0, 66);
    Node& closed = look::Picture(*window.m_boxSprite, "Picture", "chest_closed", Vec2(0), {300, 270}).GetNode();
    worldmap::AddPulse(closed, 1.05f, 0.6f);
    // Overlaps the closed chest, so the window decides which one is seen through m_boxSprite and
    // m_boxOpenSprite.
    window.m_boxOpenSprite = &look::Picture(content, "OpenChest", "chest_open", {0, -8}, {240, 216}).GetNode();
    Celebrate(*window.m_boxOpenSprite, 0);

    AddSlot(content, window.m_slot1, window.m_item1, window.m_itemLabel1);
    AddSlot(content, window.m_slot2, window.m_item2, window.m_itemLabel2);
    AddSlot(content, window.m_slot3, window.m_item3, window.m_itemLabel3);
    window.m_infoLabel = &look::Label(content, "Info", "", look::kBody, {0, -162}, {466, 72});
    AddChestButtons(content, window);
}

void BuildDailyRewardWindow(Node& root, DailyRewardWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 620}, "");
    window.m_title = &frame.title;

    Node& showcase = AddShowcase(frame.panel, {0, 74}, {466, 296});
    window.m_dailyRewardSpr = &look::Picture(showcase, "Prize", "gift", {0, 34}, Vec2(200));
    Celebrate(window.m_dailyRewardSpr->GetNode(), 0.2f);
    window.m_dailyRewardLabel =
        &look::Label(showcase, "Amount", "", look::Outlined(Hue::Gold, 52), {0, -100}, {420, 68});
    look::Label(frame.panel, "Info", kComeBackText, look::kBody, {0, -116}, {466, 72});

    const Action close = [&window] { window.BackButtonClick(); };
    // m_button receives the caption of the button and not the Button itself, as the text is still
    // empty here.
    window.m_button =
        &look::CaptionOf(look::TextButton(frame.panel, "OK", "", Hue::Green, {0, -212}, {320, 100}, close));
}

}  // namespace

void AddRewardWindows(engine::Scene& scene) {
    AddWindow<AdRewardWindow>(scene, WindowIds::ad_reward_window, BuildChestWindow);
    AddWindow<DailyRewardWindow>(scene, WindowIds::daily_reward_window, BuildDailyRewardWindow);
}
