/*
 * Builds the two signposts under the top bar and the row of buttons at the foot of the map. The
 * signposts and their pulses report to the WorldMapUI that the caller passes in, while the foot
 * gets a MenuManager of its own, which receives the clicks on play, exit and the fold-out options.
 * The options lie in a list whose order matters, because the tray behind them measures itself by
 * the last one.
 */
#include "frame/MenuManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "scenes/ButtonMotion.h"
#include "scenes/Look.h"
#include "scenes/map/MapParts.h"
#include "screens/map/WorldMapUI.h"

using look::Hue;

namespace worldmap {
namespace {

constexpr int kPlayText = 1004;
constexpr int kSaleText = 1251;

/// Keeps its node stretched from the menu button to the farthest option, as that moves.
class Tray final : public Component {
public:
    static constexpr float kWidth = 132;

    explicit Tray(const MenuManager& menu) : m_menu(menu) {}

    void OnLateUpdate() override {
        // The last entry of the list has to be the option that travels farthest up, and the list
        // must not be empty when this runs. With that option at 500 the tray is centred at 250 and
        // 638 high, from -69 to 569. Folded up, at 0, it is 138 high around the menu button.
        const float reach = m_menu.m_OptionObjs.back()->LocalPosition().y;
        GetNode().SetLocalPosition(0, reach / 2).SetSize(kWidth, reach + kWidth + 6);
    }

private:
    const MenuManager& m_menu;
};

Node& AddOption(MenuManager& menu, std::string name, std::string_view icon, Action onClick) {
    // Options start on top of one another at the origin of m_Option, which therefore has to be set
    // first.
    Node& node =
        look::IconButton(*menu.m_Option, std::move(name), icon, Hue::Blue, Vec2(0), 100, std::move(onClick)).GetNode();
    menu.m_OptionObjs.push_back(&node);
    return node;
}

void AddSoundOption(MenuManager& menu, int sound, std::string name, std::string_view icon, Action onClick) {
    Node& option = AddOption(menu, std::move(name), icon, std::move(onClick));
    Node& off = look::Picture(option, "Off", "button_square_grey", Vec2(0), option.Size()).GetNode();
    // Taken from the finished button, so that the marks on the grey cover land exactly on the icon
    // they replace. The crossing mark comes second and lies over the plain one.
    Node& on = *option.Find("Icon");
    for (const std::string_view sprite : {icon, std::string_view("icon_off")}) {
        look::Picture(off, "Mark", sprite, on.LocalPosition(), on.Size());
    }
    // Both lists must already be long enough for this index; AddFoldOut sizes them before it adds
    // the sound options.
    menu.m_OptionCoverObjs[sound] = &off;
    menu.m_OptionCoverObjs2[sound] = &on;
}

void AddFoldOut(Node& foot, MenuManager& menu) {
    constexpr Vec2 kPlace(-252, 0);
    menu.m_Option = &foot.AddChild("Options").SetLocalPosition(kPlace.x, kPlace.y).SetActive(false);
    // Added before the options, so it lies behind them. Its hit area takes the touches that fall
    // between two options.
    Node& tray = look::Panel(*menu.m_Option, "Tray", Vec2(0), Vec2(Tray::kWidth));
    tray.Add<engine::HitArea>();
    tray.Add<Tray>(menu);
    menu.m_OptionCoverObjs.resize(2);
    menu.m_OptionCoverObjs2.resize(2);
    AddOption(menu, "GameCenter", "icon_gamepad", [&menu] { menu.moveToGameCenter(); });
    AddOption(menu, "MenuShop", "icon_shop", [&menu] { menu.moveToShop(); });
    AddOption(menu, "Settings", "icon_settings", [&menu] { menu.OpenOptionPopup(); });
    AddSoundOption(menu, MenuManager::kEffects, "Sound", "icon_sound", [&menu] { menu.EffectSoundSetting(); });
    AddSoundOption(menu, MenuManager::kMusic, "Music", "icon_music", [&menu] { menu.BGSoundSetting(); });

    // Comes after the options at the same place, so that the menu button covers them while they
    // are folded up.
    Button& button =
        look::IconButton(foot, "Menu", "icon_menu", Hue::Blue, kPlace, 104, [&menu] { menu.moveToOption(); });
    menu.m_OptionImage = button.GetNode().Find("Icon");
}

/// A big cream button with a picture on it.
Node& AddSignpost(Node& parent, std::string name, std::string_view sprite, Vec2 at, Action onClick) {
    Node& node =
        look::PictureButton(parent, std::move(name), "button_round_cream", at, Vec2(104), std::move(onClick)).GetNode();
    look::Picture(node, "Icon", sprite, {0, 5}, Vec2(76));
    return node;
}

}  // namespace

void AddMenu(Node& root, WorldMapUI& bar) {
    Node& head = root.AddChild("Signposts").Anchor(anchor::kTop, {0, -146});
    Node& shop = AddSignpost(head, "Shop", "shop_stall", {-258, 0}, [&bar] { bar.OnClickCoinPlus(); });
    // The plate's text is what comes back, so its parent is taken to hide the whole plate. The
    // pulse below needs this pointer to be set.
    bar.m_shopEventIcon =
        &look::Plate(shop, "Sale", kSaleText, Hue::Pink, {6, -46}, 112).GetNode().Parent()->SetActive(false);
    bar.m_shopIconTween = &AddPulse(*bar.m_shopEventIcon, 1.12f, 0.4f);

    Node& animals = AddSignpost(head, "Animals", "paw_print", {258, 0}, [&bar] { bar.OnClickAnimalList(); });
    bar.m_animalListTween = &AddPulse(*animals.Find("Icon"), 1.1f, 0.8f);
    bar.m_animalListNotic = look::Badge(animals, "Notice", "!", Hue::Pink, {36, 36}).GetNode().Parent();

    Node& foot = root.AddChild("Foot").Anchor(anchor::kBottom, {0, 74});
    auto& menu = foot.Add<MenuManager>();
    Button& play =
        look::FacedTextButton(foot, "Play", kPlayText, Hue::Green, {0, 4}, {340, 116}, [&menu] { menu.StartBtn(); });
    look::CaptionOf(play).SetFontSize(56);
    look::AddButtonMotion(play, {.idles = true, .wiggles = true});
    look::IconButton(foot, "Exit", "icon_exit", Hue::Pink, {252, 0}, 104, [&menu] { menu.OnExitClick(); });
    AddFoldOut(foot, menu);
}

}  // namespace worldmap
