/*
 * Builds the shop window's nodes and hands the window pointers to the parts that change. BuildShop
 * makes the frame, the wallet and the free-coins tile, then lets a Shelf stack the offer rows
 * inside a scroll view. Wallet amounts, offer contents and prices start as empty labels, whose
 * addresses are kept in ShopWindow and in each row's ShopItem. The Shelf's calls must come in
 * display order, because a row's place follows from the content's height so far, and its index in
 * m_content from the calls before it.
 */
#include "engine/ui/ScrollView.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/widgets/FontManager.h"
#include "scenes/Look.h"
#include "scenes/windows/MapWindows.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/map/ShopItem.h"
#include "screens/map/ShopWindow.h"

namespace {

using look::Hue;

constexpr int kFreeText = 1013;
constexpr int kShopTitle = 1020;
constexpr int kSaleText = 1251;
constexpr int kPopularText = 1252;
constexpr int kBestValueText = 1253;
constexpr int kNoAdsText = 1254;

// AddWallet and AddBundle index this alongside three label fields numbered 1 to 3, so the order
// here decides which booster each field counts.
constexpr const char* kBoosters[] = {"tool_01", "tool_02", "tool_03"};
constexpr float kRowWidth = 500;

void AddWallet(Node& panel, ShopWindow& window, float y) {
    Node& coins = look::Picture(panel, "Coins", "panel_pill", {-140, y}, {216, 68}).GetNode();
    look::Picture(coins, "Icon", "coin", {-86, 4});
    window.m_nowGold = &look::Label(coins, "Amount", "", look::kNumber.Sized(30), {22, 5}, {144, 64});
    window.m_nowGold->SetWrapping(false);

    // These are the addresses of the window's own pointers, so the loop can fill each field. The
    // icons land at x 28, 116 and 204.
    Text** labels[] = {&window.m_itemCountLabel1, &window.m_itemCountLabel2, &window.m_itemCountLabel3};
    for (int i = 0; i < std::ssize(labels); ++i) {
        const Vec2 at(28 + 88 * i, y + 4);
        Node& icon = look::Picture(panel, "Booster", kBoosters[i], at, Vec2(68)).GetNode();
        *labels[i] = &look::Badge(icon, "Count", "", Hue::Pink, {26, -20});
    }
}

void AddFreeCoins(Node& panel, ShopWindow& window, float y) {
    Node& tile = look::Picture(panel, "FreeOffer", "tile_gold", {0, y}, {520, 136}).GetNode();
    look::Picture(tile, "Icon", "coins_2", {-184, 14}, {130, 117});
    look::Label(tile, "Amount", "+" + std::to_string(PlayerAssetManager::SHOP_AD_COIN), look::Outlined(Hue::Gold, 46),
                {-50, 6}, {140, 64});
    const Button& button = look::IconTextButton(tile, "FreeCoins", "icon_video", kFreeText, Hue::Green, {136, 4},
                                                {208, 80}, [&window] { window.freecoinclick(); });

    // The countdown brings a face of its own that covers the button's. Its text is drawn after that face.
    Node& rest = look::Picture(button.GetNode(), "Countdown", "button_small_grey", Vec2(0), {208, 80}).GetNode();
    window.m_freeCoinTime = &rest.Add<Text>("", look::Outlined(Hue::Grey, 34));
    rest.Add<FontManager>();
}

/// The rows of the list, added from the top.
class Shelf {
public:
    Shelf(Node& content, ShopWindow& window) : m_content(content), m_window(window) {}

    void AddNoAds() {
        ShopItem& item = AddRow(112, "no_ads", Vec2(88), 2);
        item.isNoShopItem = true;
        look::Label(item.GetNode(), "Name", kNoAdsText, look::kHeading.Sized(30), {-32, 2}, {170, 76});
    }

    void AddBundle(std::string_view picture) {
        ShopItem& item = AddRow(190, picture, {116, 104}, -52);
        item.coinLabel = &AddAmount(item, look::kCoins.Sized(32), {-178, -50}, 130);
        // AddRow puts the picture at y 4. A bundle lifts it to 34 to leave room for the coin
        // amount at -50. The lookup depends on the name that AddRow gives the picture.
        item.GetNode().Find("Picture")->SetLocalPosition(-178, 34);
        Text** labels[] = {&item.itemLabel1, &item.itemLabel2, &item.itemLabel3};
        for (int i = 0; i < std::ssize(labels); ++i) {
            // Gives x -64, 48 and 160; each amount stands 52 to the right of its picture.
            const float x = -64.f + 112.f * static_cast<float>(i);
            look::Picture(item.GetNode(), "Booster", kBoosters[i], {x, 26}, Vec2(66));
            *labels[i] = &AddAmount(item, look::kNumber.Sized(26), {x + 52, 22}, 44);
        }
        AddBadges(item, {-6, -52});
    }

    void AddCoinPack(std::string_view picture) {
        ShopItem& item = AddRow(132, picture, {122, 110}, -20);
        item.coinLabel = &AddAmount(item, look::kCoins, {-32, 2}, 160);
        AddBadges(item, {156, 30});
    }

private:
    // Appends a card below the rows so far and grows the content by the card's height plus a gap
    // of 4. The first row is 112 high and starts at 4, so its centre is at -4 - 56 = -60, and it
    // leaves the content 120 high, which is where the next row begins.
    ShopItem& AddRow(float height, std::string_view picture, Vec2 pictureSize, float priceY) {
        const float top = m_content.Size().y;
        m_content.SetSize(0, top + height + 4);
        Node& row =
            look::Card(m_content, "Offer", Vec2(0), {kRowWidth, height}).Anchor(anchor::kTop, {0, -top - height / 2});
        m_window.m_content.push_back(&row);

        auto& item = row.Add<ShopItem>();
        look::Picture(row, "Picture", picture, {-178, 4}, pictureSize);
        item.payLabel = &look::Plate(row, "Price", "", Hue::Grey, {156, priceY}, 164);
        return item;
    }

    /// High enough for the two lines of a sale.
    static Text& AddAmount(ShopItem& item, const look::TextStyle& style, Vec2 at, float width) {
        return look::Label(item.GetNode(), "Amount", "", style, at, {width, style.size * 2});
    }

    // The three badges lie on the same spot, so they are meant to be shown one at a time.
    // look::Plate returns the text, and its parent is stored so that the whole badge can be
    // switched, not just the wording.
    static void AddBadges(ShopItem& item, Vec2 at) {
        const auto badge = [&](const char* name, int wording, Hue hue) {
            return look::Plate(item.GetNode(), name, wording, hue, at, 164).GetNode().Parent();
        };
        item.shopsale = badge("Sale", kSaleText, Hue::Pink);
        item.mostpopular = badge("Popular", kPopularText, Hue::Blue);
        item.bestvalue = badge("BestValue", kBestValueText, Hue::Purple);
    }

    Node& m_content;
    ShopWindow& m_window;
};

void BuildShop(Node& root, ShopWindow& window) {
    const look::WindowFrame frame = look::Window(root, {600, 980}, kShopTitle, [&window] { window.ExitClick(); });
    AddWallet(frame.panel, window, 364);
    AddFreeCoins(frame.panel, window, 256);

    Node& view = look::Well(frame.panel, "Well", {0, -122}, {516, 612}).AddChild("Offers").SetSize(516, 600);
    // The initial 4 is the gap above the first row. The seven rows below bring the height to 1110,
    // against the view's 600, so the list has to scroll.
    Node& content = view.AddChild("Content").SetSize(0, 4);
    Shelf shelf(content, window);
    shelf.AddNoAds();
    for (const char* picture : {"coins_3", "coins_4", "coins_5"}) shelf.AddBundle(picture);
    for (const char* picture : {"coins_1", "coins_2", "coins_3"}) shelf.AddCoinPack(picture);
    view.Add<engine::ScrollView>(content);
}

}  // namespace

void AddShopWindow(engine::Scene& scene) {
    AddWindow<ShopWindow>(scene, WindowIds::shop_window, BuildShop);
}
