#pragma once

#include <array>
#include <string_view>

#include "frame/UI_Base.h"

/// The sprites of the backdrop and the logo, the only pictures of the splash.
inline constexpr std::array<std::string_view, 2> kTitleArt{"title_backdrop", "logo"};
/// Adds the backdrop and the logo, which the splash scene shares with the title screen. Gives the logo.
Node& AddTitleArt(Node& parent);
/// Adds the screen that is shown during start-up.
UI_Base& AddTitleScreen(Node& canvas);
