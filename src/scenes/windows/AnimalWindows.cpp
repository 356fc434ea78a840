/*
 * Builds the window that presents an animal and the scrolling collection of all kinds. Each
 * builder lays out its nodes and stores pointers to the changing ones in the window or in a row's
 * AnimalList. The captions that depend on the animal start empty, and the buttons call back into
 * the window or the row. AddAnimalWindows registers both builders under their window ids.
 */
#include "engine/ui/ScrollView.h"
#include "frame/save/GameData.h"
#include "frame/widgets/ButtonControl.h"
#include "frame/widgets/Motion.h"
#include "scenes/Look.h"
#include "scenes/windows/MapWindows.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/map/AnimalGetWindow.h"
#include "screens/map/AnimalListWindow.h"

namespace {

using look::Hue;

constexpr int kAnimalsTitle = 1255;

void BuildGetWindow(Node& root, AnimalGetWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 680}, kAnimalsTitle, [&window] { window.ExitClick(); });
    window.m_exitBtn = &frame.close->GetNode();

    Image& rays = look::Picture(frame.panel, "Rays", "rays", {0, 96}, Vec2(400));
    rays.SetColor(Color::Hex(0xffc93c));
    rays.GetNode().Add<Rotate>(-20);
    look::Picture(frame.panel, "Lawn", "animal_lawn", {0, -38}, {280, 94});
    window.m_back = &frame.panel.AddChild("Stand").SetLocalPosition(0, -30).SetLocalScale(2.5f);
    window.m_notice = &look::Label(frame.panel, "Notice", "", look::kBody.Sized(30), {0, -134}, {460, 90});

    // The coin is a child of the button and so moves with it, but the window holds it apart from
    // the caption.
    const Button& button =
        look::TextButton(frame.panel, "OK", "", Hue::Green, {0, -238}, {300, 96}, [&window] { window.ButtonClick(); });
    window.m_coinText = &look::CaptionOf(button);
    window.m_coin = &look::Picture(button.GetNode(), "Coin", "coin", {-98, 4}, Vec2(54)).GetNode();
}

// Adds one card and pushes one entry to each of the row's four lists, so the same index means the
// same card in all of them. The plain card has to be added first to be 0, and the outfit second to
// be 1.
void AddSkinCard(Node& node, AnimalList& row, float x, bool isOutfit) {
    // The row stands its animal 60 below the anchor at scale 0.8.
    constexpr float kMagnification = 1.7f;
    constexpr float kFeet = -34;

    Node& card = look::Card(node, "Skin", {x, 0}, {236, 262});
    look::Picture(card, "Lawn", "animal_lawn", {0, kFeet - 4}, {150, 50});
    // Lifts the stand by the magnified drop of 60, which is 102, to y 68. The animal's feet then
    // land on -34, just above the middle of the lawn, and stay there if the magnification changes.
    Node& stand = card.AddChild("Stand").SetLocalPosition(0, kFeet + 60 * kMagnification).SetLocalScale(kMagnification);
    row.m_skin.push_back(&stand);
    row.m_name.push_back(&look::Label(card, "Name", "", look::kBody.Sized(26), {0, -86}, {200, 44}));

    // Three units larger than the card on every side, so that no edge of the card shows round it.
    Node& cover =
        look::Picture(card, "Cover", InHue("tile", isOutfit ? Hue::Purple : Hue::Blue), Vec2(0), {242, 268}).GetNode();
    cover.Add<engine::HitArea>();
    look::Picture(cover, "Paw", "icon_paw", {0, 40}, Vec2(130)).SetAlpha(0.45f);
    look::Picture(cover, "Padlock", "padlock", {42, 2});
    row.m_cover.push_back(&cover);
    row.m_coverName.push_back(
        &look::Label(cover, "Goal", "", look::Outlined(isOutfit ? Hue::Purple : Hue::Blue, 26), {0, -70}, {196, 68}));
}

void BuildListWindow(Node& root, AnimalListWindow& window) {
    constexpr float kRowPitch = 296;

    const look::WindowFrame frame = look::Window(root, {600, 980}, kAnimalsTitle, [&window] { window.ExitClick(); });
    Node& view = look::Well(frame.panel, "Well", {0, -16}, {516, 824}).AddChild("Collection").SetSize(516, 812);
    // The height must cover every row, as it is the content that the scroll view moves.
    Node& content = view.AddChild("Content").SetSize(0, kRowPitch * GameAsset::kAnimalKinds);
    view.Add<engine::ScrollView>(content);

    for (int kind = 0; kind < GameAsset::kAnimalKinds; ++kind) {
        // Rows hang from the top of the content, the first at -140 and the second at -436. With
        // cards 262 high, that leaves 34 between one row's cards and the next.
        Node& node = content.AddChild("Kind").Anchor(anchor::kTop, {0, -140 - kRowPitch * static_cast<float>(kind)});
        auto& row = node.Add<AnimalList>();
        AddSkinCard(node, row, -124, false);
        AddSkinCard(node, row, 124, true);
        // The button belongs to the whole row but stands under the outfit's card. The kind in its
        // name makes it unique in the list.
        const Button& buy = look::IconTextButton(node, "Buy" + std::to_string(kind), "coin", "", Hue::Green,
                                                 {124, -132}, {176, 64}, [&row] { row.OnClickBuy(); });
        row.m_coin = &look::CaptionOf(buy);
        row.m_buyBtn = buy.GetNode().Get<ButtonControl>();
        row.m_buyBtn->m_disableImageColor = Color::Hex(0xb4a0b4);
        // Pushed in the order of the kinds, so the index in this list is the kind.
        window.m_animalList.push_back(&row);
    }
}

}  // namespace

void AddAnimalWindows(engine::Scene& scene) {
    AddWindow<AnimalGetWindow>(scene, WindowIds::animal_get_window, BuildGetWindow);
    AddWindow<AnimalListWindow>(scene, WindowIds::animal_list_window, BuildListWindow);
}
