#pragma once

#include "engine/Scene.h"

/// Adds the templates of the options, language, rating and game-services windows.
void AddSettingsWindows(engine::Scene& scene);
