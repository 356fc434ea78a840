#pragma once

#include "frame/UI_Base.h"

/// Adds the screen that is shown during start-up.
UI_Base& AddTitleScreen(Node& canvas);
