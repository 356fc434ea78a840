#pragma once

#include <array>
#include <string_view>

#include "frame/Engine.h"

class UI_ThreeMatch;

/// Adds the stage's head-up display, hidden, with the templates of what passes over it.
UI_ThreeMatch& AddHud(Node& canvas);

/// The parts of the display. The bars stand in a column as wide as the board, which on the shortest canvas (1136) is
/// shared out from the top between the banner ad, the top bar, 718 for the board, the animals and the buttons.
namespace hud {

inline constexpr float kColumnWidth = 640;
inline constexpr float kBannerAdHeight = 72;
inline constexpr float kTopBarHeight = 168;
inline constexpr float kParadeHeight = 46;
inline constexpr float kButtonBarHeight = 132;

struct BoosterLook {
    std::string_view sprite;
    int name;  ///< Numbers of the text table.
    int description;
};
inline constexpr std::array<BoosterLook, 3> kBoosters{
    {{"tool_01", 48, 1111}, {"tool_02", 49, 1112}, {"tool_03", 50, 1113}}};

/// A place for something that stands where the top bar does.
Node& AddTopSlot(Node& column, std::string name);
/// Moves, level, goals and score.
void AddTopBar(UI_ThreeMatch& display, Node& column);
/// The pause, booster and video buttons, and the dim under which a cell is chosen.
void AddButtonBar(UI_ThreeMatch& display, Node& column);
/// The announcements: captions, banners and the overlay that skips the bonus time.
void AddBanners(UI_ThreeMatch& display, Node& root);
/// The present that now and then flies across the board.
void AddRewardBox(Node& root);
/// What is shown on a cell: its score, its goal icon, a booster's strike.
void AddCellTemplates(UI_ThreeMatch& display);

}  // namespace hud
