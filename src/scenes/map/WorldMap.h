#pragma once

#include "frame/Engine.h"

class UI_Base;

/// Adds the screen between stages, hidden.
UI_Base& AddWorldMap(Node& canvas);
