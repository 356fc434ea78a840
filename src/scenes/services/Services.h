#pragma once

#include "frame/Engine.h"

/// Adds the game's clients of the outside services: ads, analytics and game services.
void AddServices(Node& world);
