#pragma once

#include "frame/Engine.h"

/// Whether a rewarded video can be shown. When none is ready, a notice says so and another is requested.
bool RequireVideo();

/// Runs `next` after an interstitial if one is due, and otherwise at once.
void AfterInterstitial(Action next);
