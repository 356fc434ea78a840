/*
 * Builds the node trees of the mission, pause and booster purchase windows and registers them with
 * the scene. Each builder lays out the fixed art and leaves pointers to the changeable parts in
 * the window's fields. Clicks travel the other way, through lambdas that hold the window by
 * reference. The mission window is registered as a sliding window together with its Mission_Pop
 * method, while the other two use the plain registration.
 */
#include "scenes/windows/PlayWindows.h"

#include "engine/ui/Row.h"
#include "frame/widgets/Motion.h"
#include "match/MissionManager.h"
#include "scenes/ButtonMotion.h"
#include "scenes/Look.h"
#include "scenes/map/Animals.h"
#include "scenes/stage/Hud.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/stage/ItemBuyWindow.h"
#include "screens/stage/MissionWindow.h"
#include "screens/stage/PauseWindow.h"
#include "services/AdsMediumHightController.h"

namespace {

using look::Hue;

void BuildMissionWindow(Node& root, MissionWindow& window) {
    // One action is copied into the stretched surround, the panel and the Play button, so a tap on
    // each of them ends in Click_MissionPop.
    const Action close = [&window] { window.Click_MissionPop(); };
    // A tap anywhere moves on.
    root.AddChild("Surround").Stretch().Add<Button>(close);

    const look::WindowFrame frame = look::Window(root, {580, 490}, "");
    frame.panel.Add<Button>(close);
    window.m_title = &frame.title;
    window.m_missionTxt = &look::Label(frame.panel, "Subtitle", "", look::kBody.Sized(30), {0, 138}, {470, 44});

    Node& row = look::Well(frame.panel, "Goals", {0, 18}, {486, 174}).AddChild("Slots").SetSize(464, 0);
    row.Add<engine::Row>(136.f);
    // Makes a slot for every mission up to the maximum and appends it, so an index in m_mission is
    // the slot's place in the row. Building twice into the same window would double the list.
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
        Node& slot = row.AddChild("Goal");
        look::Picture(slot, "Icon", "item_01", {0, 24}, Vec2(92));
        look::Label(slot, "Count", "", look::kNumber.Sized(42), {0, -50}, {104, 52});
        window.m_mission.push_back(&slot);
    }

    Button& play = look::FacedTextButton(frame.panel, "Play", 1004, Hue::Green, {66, -142}, {350, 96}, close);
    // The pop waits for the opening time, so that it does not play while the window is still
    // coming in.
    look::AddButtonMotion(play, {.popDelay = BaseWindow::kOpeningSeconds, .wiggles = true});
    // The animal stands 130 to the left of its holder and 100 below it.
    window.m_mask = &frame.panel.AddChild("Animal").SetLocalPosition(-52, -92);
    // Hangs on the root and not on the panel, and starts hidden. m_adObject is the window's handle
    // for showing it.
    const Button& video = look::IconTextButton(root, "AdMoves", "icon_video", 1116, Hue::Purple, {0, -300}, {340, 96},
                                               [&window] { window.AdView(); });
    window.m_adObject = &video.GetNode().SetActive(false);
}

// The two nodes that express a sound setting: on is the node of the switch itself, off is the
// icon_off picture laid over the row's icon.
struct SwitchFaces {
    Node* on;
    Node* off;
};

SwitchFaces AddSoundSwitch(Node& panel, std::string name, std::string_view icon, int wording, float y, Action toggle) {
    // The row's name is built from a copy of name, which has to happen before the return statement
    // moves name into the switch.
    Node& row = look::Well(panel, name + "Row", {0, y}, {420, 84});
    Node& disc = look::Picture(row, "Disc", "button_round_blue", {-166, -2}, Vec2(68)).GetNode();
    look::Picture(disc, "Icon", icon, {0, 3}, Vec2(40));
    Node& off = look::Picture(disc, "Off", "icon_off", {0, 3}, Vec2(50)).GetNode();
    look::Label(row, "Name", wording, look::kBody.Sized(32), {-16, 1}, {208, 48}).SetAlignment(anchor::kLeft);
    return {&look::Switch(row, std::move(name), {146, 0}, std::move(toggle)).GetNode(), &off};
}

void BuildPauseWindow(Node& root, PauseWindow& window) {
    const Action resume = [&window] { window.resumeClick(); };
    Node& panel = look::Window(root, {540, 570}, 1018, resume).panel;
    auto& aboveAd = panel.Add<AdsMediumHightController>();
    // Taken from the panel itself, so that it follows when the window's size is changed above.
    aboveAd.heightHalf = panel.Size().y / 2;
    aboveAd.offset = 40;
    AddStageAnimal(panel, {0, 306}, 1.3f, false);

    const auto effects =
        AddSoundSwitch(panel, "Sound", "icon_sound", 1022, 152, [&window] { window.EffectSoundSetting(); });
    const auto music = AddSoundSwitch(panel, "Music", "icon_music", 1021, 56, [&window] { window.BGSoundSetting(); });
    window.m_effectOn = effects.on;
    window.m_effectOff = effects.off;
    window.m_bgSoundOn = music.on;
    window.m_bgSoundOff = music.off;

    look::IconTextButton(panel, "Resume", "icon_play", 1019, Hue::Green, {0, -64}, {428, 104}, resume);
    look::IconTextButton(panel, "Replay", "icon_replay", 1007, Hue::Blue, {-108, -176}, {216, 80},
                         [&window] { window.Replay(); });
    look::IconTextButton(panel, "Quit", "icon_map", 1008, Hue::Pink, {108, -176}, {216, 80},
                         [&window] { window.QuitClick(); });
}

void BuildItemBuyWindow(Node& root, ItemBuyWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 660}, "", [&window] { window.BackButtonClick(); });
    window.m_titleTxt = &frame.title;

    Node& well = look::Well(frame.panel, "Well", {0, 128}, {440, 224});
    // The holder is 8 narrower on either side and 6 lower at top and bottom than the 440 by 224
    // well, and it clips the rays so that they do not turn out over the well's border.
    Image& rays = look::Picture(well.AddChild("Glow").SetSize(424, 212).SetClipping(true), "Rays", "rays");
    rays.GetNode().Add<Rotate>(-20.f);
    // The offers share one layout at the same spot and would cover each other if shown together.
    // itemeffectlist gives the window one node per booster to switch, in the order of
    // hud::kBoosters, and must have room for that many.
    for (std::size_t i = 0; i < hud::kBoosters.size(); ++i) {
        const hud::BoosterLook& booster = hud::kBoosters[i];
        Node& offer = frame.panel.AddChild("Offer");
        look::Picture(offer, "Icon", booster.sprite, {0, 130}, Vec2(180));
        look::Label(offer, "Name", booster.name, look::kHeading, {0, -18}, {440, 48});
        look::Label(offer, "Description", booster.description, look::kBody.Sized(26).Colored(look::kSoftInk), {0, -82},
                    {380, 76});
        window.itemeffectlist[i] = &offer;
    }
    const std::string pack = "×" + std::to_string(ItemBuyWindow::kPackSize);
    look::Label(frame.panel, "Pack", pack, look::Outlined(Hue::Pink, 60), {118, 66}, {120, 80});

    Button& buy =
        look::TextButton(frame.panel, "Buy", "", Hue::Green, {0, -208}, {420, 108}, [&window] { window.itembuy(); });
    window.m_buyLabel = &look::CaptionOf(buy);
    // The caption moves left to make room for the coin and the price. It now covers -173 to -3,
    // the coin 10 to 66 and the price 70 to 178, all within the 210 on either side of the button's
    // middle.
    window.m_buyLabel->GetNode().SetLocalPosition(-88, 4).SetSize(170, 60);
    look::Picture(buy.GetNode(), "Coin", "coin", {38, 4}, Vec2(56));
    window.m_itemPriceLabel =
        &look::Label(buy.GetNode(), "Price", "", look::Outlined(Hue::Green, 42), {124, 4}, {108, 60});
    // Aligned left, so that a price of few digits still begins right beside the coin.
    window.m_itemPriceLabel->SetAlignment(anchor::kLeft);
}

}  // namespace

void AddPlayWindows(engine::Scene& scene) {
    AddSlidingWindow<MissionWindow>(scene, WindowIds::mission_window, &MissionWindow::Mission_Pop, BuildMissionWindow);
    AddWindow<PauseWindow>(scene, WindowIds::pause_window, BuildPauseWindow);
    AddWindow<ItemBuyWindow>(scene, WindowIds::item_buy_window, BuildItemBuyWindow);
}
