/*
 * Builds the two windows shown when a stage is lost: the offer to continue, and the game over
 * window with its replay. The continue window gets all its offers and both badges of its button at
 * once, stacked in the same places, and holds a pointer to each so that it can choose between
 * them. Titles and texts that vary are created empty and handed to the window. AddFailWindows
 * registers both builders under their ids.
 */
#include <array>
#include <span>

#include "frame/widgets/Motion.h"
#include "frame/widgets/PropertyTweens.h"
#include "scenes/Look.h"
#include "scenes/windows/StageEndWindows.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/stage/GameContinueWindow.h"
#include "screens/stage/GameOverWindow.h"

namespace {

using look::Hue;

constexpr int kMovesText = 1010;
constexpr int kRetryText = 1007;

/// The pieces that the second and the third offer add.
constexpr std::array<const char*, 2> kGifts{"Mission_B", "Mission_R"};

/// Five more moves, or five more on every time bomb, and then that many gifts.
Node& AddOffer(Node& well, bool isForBombs, std::span<const char* const> gifts) {
    constexpr float kSpacing = 146;
    Node& offer = well.AddChild("Offer");
    // Centres the row whatever its length. With no gifts the first picture is at 0; with two it is
    // at -146 and the gifts are at 0 and 146.
    const Vec2 first(-kSpacing * static_cast<float>(gifts.size()) / 2, 0);
    if (isForBombs) {
        look::Picture(offer, "Bomb", "Mission_TimeBomb", first + Vec2(-6, 12), Vec2(140));
        look::Label(offer, "Count", "+5", look::Outlined(Hue::Pink, 58), first + Vec2(26, -46), {90, 70});
    } else {
        Node& tile = look::Picture(offer, "Tile", "tile_pink", first, {128, 156}).GetNode();
        look::Label(tile, "Name", kMovesText, look::Outlined(Hue::Pink, 24), {0, 44}, {100, 32});
        look::Label(tile, "Count", "+5", look::Outlined(Hue::Pink, 68), {0, -10}, {104, 80});
    }
    for (int i = 0; i < std::ssize(gifts); ++i) {
        const Vec2 at = first + Vec2(kSpacing * static_cast<float>(i + 1), 0);
        look::Picture(offer, "Gift", gifts[i], at + Vec2(6, 0), Vec2(112));
        // The middle between two neighbours is 73 to the left of the gift. The plus stands 8 to
        // the right of that, since the first picture is wider than the gifts, which are themselves
        // shifted by 6.
        Node& plus = look::Picture(offer, "Plus", "badge_green", at - Vec2(kSpacing / 2 - 8, 0), Vec2(40)).GetNode();
        look::Picture(plus, "Icon", "icon_plus", {0, 1}, Vec2(24));
    }
    return offer;
}

void AddContinueButton(Node& panel, GameContinueWindow& window) {
    Button& button = look::TextButton(panel, "Continue", "", Hue::Green, {0, -142}, {480, 108},
                                      [&window] { window.Click_Continue(); });
    window.m_keepPlay = &look::CaptionOf(button);
    // Makes room for the badge: the caption now ends at x 36, and the badge, 172 wide around 126,
    // begins at 40.
    window.m_keepPlay->GetNode().SetLocalPosition(-84, 4).SetSize(240, 60);

    // Both badges get the same place on the button, so they are meant to be shown one at a time: a
    // price in coins, or a video.
    const auto addBadge = [&](std::string name) -> Node& {
        return look::Picture(button.GetNode(), std::move(name), "panel_pill", {126, 3}, {172, 64}).GetNode();
    };
    window.m_continuGold = &addBadge("Price");
    look::Picture(*window.m_continuGold, "Coin", "coin", {-54, 1}, Vec2(46));
    window.m_continueGoldLabel =
        &look::Label(*window.m_continuGold, "Amount", "", look::kCoins.Sized(32), {21, 1}, {98, 44});
    window.m_freeContinue = &addBadge("Video");
    look::Picture(*window.m_freeContinue, "Icon", "icon_video", {-50, 1}, Vec2(42)).SetColor(look::kCoinInk);
    look::Label(*window.m_freeContinue, "Label", 1013, look::kCoins.Sized(32), {22, 1}, {94, 44});
}

// The frame gets no close action here, so the way to decline is the GiveUp button.
void BuildContinueWindow(Node& root, GameContinueWindow& window) {
    const look::WindowFrame frame = look::Window(root, {580, 650}, "");
    Node& panel = frame.panel;
    window.m_title = &frame.title;

    Node& well = look::Well(panel, "Well", {0, 134}, {486, 204});
    // The rays turn inside a clipped node slightly smaller than the well, so their corners never
    // sweep over its rim.
    look::Picture(well.AddChild("Glow").SetSize(470, 192).SetClipping(true), "Rays", "rays")
        .GetNode()
        .Add<Rotate>(-20.f);
    for (int type = 0; type < std::ssize(window.m_continueList); ++type) {
        // The index encodes the offer: 0 to 2 add moves, 3 and up add to the time bombs, and the
        // remainder by 3 is the number of gifts. Type 4 is thus the bombs with the first gift. The
        // remainder is at most 2, which is as many gifts as there are.
        window.m_continueList[type] = &AddOffer(well, type >= 3, std::span(kGifts).first(type % 3));
    }
    window.m_infoTxt = &look::Label(panel, "Info", "", look::kBody.Sized(30), {0, -26}, {486, 90});

    AddContinueButton(panel, window);
    const Action giveUp = [&window] { window.Click_EndGame(); };
    window.m_Endgame = &look::CaptionOf(look::TextButton(panel, "GiveUp", "", Hue::Pink, {0, -244}, {260, 76}, giveUp));

    // Stands above the panel, whose top edge is at 325, and starts hidden.
    Node& balance = look::Picture(panel, "Balance", "panel_pill", {0, 400}, {220, 64}).GetNode().SetActive(false);
    look::Picture(balance, "Coin", "coin", {-88, 1}, Vec2(68));
    window.m_nowgold = &look::Label(balance, "Amount", "", look::kCoins.Sized(32), {20, 1}, {140, 44});
}

// The frame's close action and the map button share one action, so both leave by GameOverExit;
// Replay is the other way out.
void BuildGameOverWindow(Node& root, GameOverWindow& window) {
    const Action exit = [&window] { window.GameOverExit(); };
    const look::WindowFrame frame = look::Window(root, {560, 570}, "", exit);
    Node& panel = frame.panel;
    window.m_title = &frame.title;

    Node& well = look::Well(panel, "Well", {0, 92}, {466, 210});
    look::Picture(well, "Socket", "star_off", {-152, -14}, Vec2(104)).GetNode().SetLocalRotation(14);
    look::Picture(well, "Socket", "star_off", {152, -14}, Vec2(104)).GetNode().SetLocalRotation(-14);
    // Swings between -4 and 4 degrees. Yoyo runs each swing back again, so the heart does not jump
    // at the end of a loop.
    auto& sway = look::Picture(well, "Heart", "heart_broken", Vec2(0), Vec2(190)).GetNode().Add<TweenRotate>();
    sway.m_from = -4;
    sway.m_to = 4;
    sway.m_duration = 1.4f;
    sway.m_loopType = LoopType::Yoyo;
    window.m_infoTxt = &look::Label(panel, "Info", "", look::kBody.Sized(30), {0, -72}, {466, 90});

    look::IconButton(panel, "Quit", "icon_map", Hue::Blue, {-184, -186}, 104, exit);
    look::IconTextButton(panel, "Replay", "icon_replay", kRetryText, Hue::Green, {60, -186}, {356, 104},
                         [&window] { window.ReplayClick(); });
}

}  // namespace

void AddFailWindows(engine::Scene& scene) {
    AddWindow<GameContinueWindow>(scene, WindowIds::game_continue_window, BuildContinueWindow);
    AddWindow<GameOverWindow>(scene, WindowIds::game_over_window, BuildGameOverWindow);
}
