#pragma once

#include "frame/Engine.h"

/// Adds the world of a stage: the backdrop, the field, and the managers whose work ends with a stage.
void AddMatch(Node& world);
