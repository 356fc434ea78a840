#pragma once

#include "frame/Engine.h"

/// The notice, one-button and two-button windows.
void AddMessageWindows(engine::Scene& scene);
