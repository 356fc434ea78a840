/*
 * Builds the window that shows a stage's score, stars and reward, and registers its template.
 * BuildResultWindow makes the frame and passes its panel to helpers that each add one group of
 * nodes and store pointers to them in the window. A star, its burst and its flying coin share one
 * index, the place in kStarPlaces. The animation of each star calls a ResultStarAni component at
 * set times, and that component holds a pointer to the window.
 */
#include "engine/animation/Animator.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/widgets/ButtonControl.h"
#include "scenes/ButtonMotion.h"
#include "scenes/Look.h"
#include "scenes/effects/Sprays.h"
#include "scenes/map/Animals.h"
#include "scenes/map/MapParts.h"
#include "scenes/windows/StageEndWindows.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/stage/GameResultWindow.h"
#include "services/AdsMediumHightController.h"

namespace {

using look::Hue;

// Where a star's socket stands in the panel, the side of its square picture, and the rotation that
// the star inherits as the socket's child.
struct StarPlace {
    Vec2 at;
    float size;
    float tilt;
};

// Left, middle and right. The order matters, since it gives the indices in m_resultStar,
// m_effectStar and m_moveCoin.
constexpr StarPlace kStarPlaces[] = {{{-160, 100}, 142, 14}, {{0, 122}, 184, 0}, {{160, 100}, 142, -14}};
constexpr Color kStarlight = Color::Hex(0xffd84a);

/// The star drops onto its socket from in front of the screen.
Node& AddStar(Node& socket, GameResultWindow& window) {
    // The moment of landing, shared by the scale, the rotation and the starEffect event so that
    // they stay together. By then the star has shrunk from 2.8 to 0.88 and lost its turn of 50; it
    // swells back to 1 by 0.5.
    constexpr float kImpact = 0.24f;
    // Hidden at first, so that just the empty socket is seen until the star is activated.
    Node& star = look::Picture(socket, "Star", "star_on", Vec2(0), socket.Size()).GetNode().SetActive(false);
    // The event lambdas keep a reference to this component, so it must live as long as the
    // Animator next to it.
    auto& events = star.Add<ResultStarAni>();
    events.m_gameresultpop = &window;
    // The last event comes at 0.55, after the scale has settled at 0.5, so NextSartAni is not
    // called while this star is still moving.
    star.Add<Animator>().AddState(
        {.name = "Appear",
         .tracks = {{.scale = {{0, 2.8f}, {kImpact, 0.88f, Ease::InQuad}, {0.5f, 1, Ease::OutBack}},
                     .rotation = {{0, 50}, {kImpact, 0, Ease::InQuad}},
                     .opacity = {{0, 0}, {0.12f, 1}}}},
         .events = {{0.04f, [&events] { events.GoldPlusAni(); }},
                    {kImpact, [&events] { events.starEffect(); }},
                    {0.55f, [&events] { events.NextSartAni(); }}}});
    return star;
}

ParticleSystem& AddBurst(Node& panel, Vec2 at) {
    ParticleSystem& burst = spray::Add(panel, spray::Stars(12, 190, kStarlight));
    // The other three sprays become children of this node, so the position is set once and the
    // returned burst stands for the whole group.
    Node& node = burst.GetNode().SetLocalPosition(at.x, at.y);
    spray::Add(node, spray::Ring(300, 0.4f, kStarlight));
    spray::Add(node, spray::Flash(220, 0.3f));
    spray::Add(node, spray::Sparkles(14, 150));
    return burst;
}

void AddStars(Node& panel, GameResultWindow& window) {
    for (int i = 0; const StarPlace& place : kStarPlaces) {
        Node& socket = look::Picture(panel, "Socket", "star_off", place.at, Vec2(place.size)).GetNode();
        window.m_resultStar[i++] = &AddStar(socket.SetLocalRotation(place.tilt), window);
    }
    // A second pass, so that the bursts and coins come after all three sockets among the panel's
    // children.
    for (int i = 0; const StarPlace& place : kStarPlaces) {
        window.m_effectStar[i] = &AddBurst(panel, place.at);
        // The index goes up here and not in the line before, which gives the burst and the coin of
        // a star the same number.
        window.m_moveCoin[i++] = &look::Picture(panel, "FlyingCoin", "coin", place.at, Vec2(72)).GetNode();
    }
}

/// The bank and the star exchange, on either side above the ribbon.
void AddSavings(Node& panel, GameResultWindow& window) {
    constexpr float kHeight = 368;
    constexpr Vec2 kSize(176, 84);

    Node& bank = look::Panel(panel, "Bank", {-184, kHeight}, kSize);
    window.m_reservesCoinLabel = &look::Label(bank, "Amount", "", look::kCoins.Sized(24), {26, 3}, {92, 56});
    // The window gets this outer box, while the pulse below acts on the picture inside it.
    window.m_ReservesCoinBtn = &bank.AddChild("Box").SetLocalPosition(-66, 6);
    Node& pig = look::Picture(*window.m_ReservesCoinBtn, "Icon", "piggy_bank", Vec2(0), Vec2(92)).GetNode();
    window.m_reservesCoinTween = &worldmap::AddPulse(pig, 1.12f, 0.45f);

    Node& exchange = look::Panel(panel, "Exchange", {184, kHeight}, kSize);
    look::MakeButton(exchange, [&window] { window.OnClickExchangesStar(); });
    look::Picture(exchange, "Star", "star_small_on", {-54, 4}, Vec2(36));
    window.m_starLabel = &look::Label(exchange, "Count", "", look::kNumber.Sized(26), {-3, 3}, {66, 40});
    Node& chest = look::Picture(exchange, "Icon", "gift", {70, 8}, Vec2(84)).GetNode();
    window.m_statGiftTween = &worldmap::AddPulse(chest, 1.12f, 0.45f);
}

/// A tile with a prize on it and a video mark on its corner.
Node& AddVideoTile(Node& panel, std::string name, std::string_view prize, Vec2 at, Action onClick) {
    const std::string coins = "+" + std::to_string(PlayerAssetManager::RESULT_AD_COIN);
    Node& tile = look::PictureButton(panel, std::move(name), "button_square_purple", at, {112, 132}, std::move(onClick))
                     .GetNode();
    // Relies on PictureButton having put a ButtonControl on the node.
    tile.Get<ButtonControl>()->m_disableImageColor = Color::Hex(0xb4acb4, 0.6f);
    look::Picture(tile, "Prize", prize, {0, 20}, Vec2(72));
    look::Label(tile, "Coins", coins, look::Outlined(Hue::Purple, 28), {0, -30}, {88, 36});
    // The mark sits on the outer corner: at -44 for the tile at -190, at 44 for the one at 190.
    Node& mark = look::Picture(tile, "Mark", "badge_blue", {at.x < 0 ? -44 : 44, 56}).GetNode();
    look::Picture(mark, "Icon", "icon_video", {0, 1}, Vec2(28));
    return tile;
}

void AddEarnings(Node& panel, GameResultWindow& window) {
    constexpr float kHeight = -46;
    Node& well = look::Well(panel, "Earnings", {0, kHeight}, {252, 132});
    window.m_myScore = &look::Label(well, "Score", "", look::kScore, {0, 27}, {224, 60});
    look::Picture(well, "Coin", "coin", {-48, -30}, Vec2(48));
    window.m_rewardGold = &look::Label(well, "Reward", "", look::kCoins, {32, -30}, {96, 44});

    window.m_adGoldBtn =
        &AddVideoTile(panel, "AdCoins", "gold_02", {-190, kHeight}, [&window] { window.OnClickAdGold(); });
    window.m_adItemBtn =
        &AddVideoTile(panel, "AdChest", "chest_closed", {190, kHeight}, [&window] { window.OnClickAdItem(); });
    // A child of the panel and not of the tile, so it can be seen even when the tile is hidden.
    // Its height, -46 + 16 = -30, is close to the middle of the prize at -26.
    window.m_adItemCoolLabel =
        &look::Label(panel, "CoolDown", "", look::Outlined(Hue::Pink, 32), {190, kHeight + 16}, {100, 44});
}

void BuildResultWindow(Node& root, GameResultWindow& window) {
    const look::WindowFrame frame = look::Window(root, {580, 550}, "", [&window] { window.PlayExit(); });
    Node& panel = frame.panel;
    window.m_back = panel.Get<Image>();
    window.m_titleTxt = &frame.title;
    window.m_ad = &root.AddChild("NativeAd");
    auto& aboveAd = panel.Add<AdsMediumHightController>();
    aboveAd.heightHalf = panel.Size().y / 2;
    aboveAd.offset = 40;

    AddStageAnimal(panel, {0, 296}, 1.3f, true);
    AddSavings(panel, window);
    AddEarnings(panel, window);
    look::IconButton(panel, "Replay", "icon_replay", Hue::Blue, {-194, -180}, 104,
                     [&window] { window.restartclick(); });
    Button& next = look::FacedTextButton(panel, "Next", 1005, Hue::Green, {60, -180}, {376, 104},
                                         [&window] { window.nextlevelclick(); });
    look::AddButtonMotion(next, {.popDelay = BaseWindow::kOpeningSeconds, .wiggles = true});
    // Comes last, so that the stars, bursts and coins follow the other parts among the panel's
    // children.
    AddStars(panel, window);
}

}  // namespace

void AddResultWindow(engine::Scene& scene) {
    AddWindow<GameResultWindow>(scene, WindowIds::game_result_window, BuildResultWindow);
}
