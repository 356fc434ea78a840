#pragma once

#include "engine/Scene.h"

/// Adds the templates of the windows that open over a stage in play: its goals, the pause and the sale of boosters.
void AddPlayWindows(engine::Scene& scene);
