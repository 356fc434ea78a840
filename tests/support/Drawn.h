#pragma once

#include <vector>

#include "engine/Scene.h"
#include "engine/draw/SceneDrawer.h"

/// The corners of everything that the scene would draw now, in pixels and in the order of drawing.
inline std::vector<platform::Vertex> DrawnVertices() {
    engine::SceneDrawer drawer;
    drawer.Build(engine::CurrentScene());
    return drawer.Result().Vertices();
}
