#pragma once

#include "frame/Engine.h"

/// Adds the window manager with its dim, and the template of every window.
void AddWindows(Node& canvas);
