#pragma once

#include "frame/Engine.h"

/// Adds the game's clients of the outside services: ads, analytics and game services.
void AddServices(Node& world);
/// Adds the layer in which the local services show their ads and screens. It belongs over the windows.
void AddServiceDisplay(Node& canvas);
