#pragma once

#include "frame/Engine.h"

/// Adds the layer factory below `parent`, with a template for every type of layer.
void AddLayerFactory(Node& parent);
