#pragma once

#include "frame/UI_Base.h"

/// Adds the backdrop and the logo, which the splash scene shares with the title screen. Gives the logo.
Node& AddTitleArt(Node& parent);
/// Adds the screen that is shown during start-up.
UI_Base& AddTitleScreen(Node& canvas);
