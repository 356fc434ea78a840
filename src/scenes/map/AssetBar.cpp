/*
 * Builds the row of three counters at the top of the world map and ties it to a WorldMapUI on the
 * row's own node. AddCounter lays out the common pill; AddAssetBar then adds what sets a counter
 * apart, makes buttons of the first two and hands the labels and pulses to the component.
 */
#include "frame/widgets/PropertyTweens.h"
#include "scenes/Look.h"
#include "scenes/map/MapParts.h"
#include "screens/map/WorldMapUI.h"

namespace worldmap {
namespace {

struct Counter {
    Node& pill;
    Node& icon;
    Text& label;
};

/// A pill with an icon over its left end. `tail` is the room kept free on the right.
Counter AddCounter(Node& bar, std::string name, std::string_view sprite, float x, float width, float tail,
                   float fontSize) {
    constexpr float kLead = 54;
    Node& pill = look::Picture(bar, std::move(name), "panel_pill", {x, 0}, {width, 66}).GetNode();
    Node& icon = look::Picture(pill, "Icon", sprite, {20 - width / 2, 4}, Vec2(62)).GetNode();
    // The text gets what the icon and the tail leave over. The coins' pill is 196 wide with a tail
    // of 48, so the text is 94 wide, centred at 3, and ends at 50, just short of the plus sign,
    // which starts at 54.
    Text& label = look::Label(pill, "Amount", "", {.size = fontSize, .color = look::kInk}, {(kLead - tail) / 2, 5},
                              {width - kLead - tail, 52});
    label.SetWrapping(false);
    return {pill, icon, label};
}

}  // namespace

WorldMapUI& AddAssetBar(Node& root) {
    Node& node = root.AddChild("AssetBar").Anchor(anchor::kTop, {0, -54});
    auto& bar = node.Add<WorldMapUI>();

    const Counter coins = AddCounter(node, "Coins", "coin", -204, 196, 48, WorldMapUI::kCoinFontSize);
    look::Picture(look::Picture(coins.pill, "Plus", "badge_green", {76, 3}, Vec2(44)).GetNode(), "Icon", "icon_plus",
                  {0, 1}, Vec2(26));
    look::MakeButton(coins.pill, [&bar] { bar.OnClickCoinPlus(); });
    // Counter holds references, so this is the address of the Text in the tree and outlives the
    // local.
    bar.m_myCoin = &coins.label;

    const Counter stars = AddCounter(node, "Stars", "star_on", -4, 170, 54, 28);
    Node& gift = look::Picture(stars.pill, "Gift", "gift", {62, 6}, Vec2(58)).GetNode();
    look::MakeButton(stars.pill, [&bar] { bar.OnClickExchangesStar(); });
    bar.m_myStar = &stars.label;
    bar.m_statGiftTween = &AddPulse(gift, 1.2f, 0.4f);

    const Counter bank = AddCounter(node, "Reserve", "piggy_bank", 214, 204, 16, 24);
    bar.m_reservesCoin = &bank.label;
    bar.m_reserveGoinTween = &AddPulse(bank.icon, 1.15f, 0.5f);
    return bar;
}

}  // namespace worldmap
