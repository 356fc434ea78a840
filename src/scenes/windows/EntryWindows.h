#pragma once

#include "frame/Engine.h"

/// The windows on the way in and out of the game: the agreement, and the question whether to quit.
void AddEntryWindows(engine::Scene& scene);
