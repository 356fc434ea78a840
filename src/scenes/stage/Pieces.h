#pragma once

#include "frame/Engine.h"

/// Adds the piece factory below `parent`, with a template for every type of piece.
void AddPieceFactory(Node& parent);
