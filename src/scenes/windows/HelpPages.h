#pragma once

#include "engine/Scene.h"

/// Adds the template of the how-to-play window, with its illustrated pages.
void AddHelpWindow(engine::Scene& scene);
