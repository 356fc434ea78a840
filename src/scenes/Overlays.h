#pragma once

#include "frame/Engine.h"

/// Adds what lies over everything else: the busy overlay and the toast.
void AddOverlays(Node& canvas);
