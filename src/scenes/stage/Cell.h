#pragma once

#include "engine/Scene.h"

/// The template of the board's cells.
const engine::Template* AddCellTemplate(engine::Scene& scene);
