#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

/// Flat textured triangles.
struct Mesh {
    std::vector<Vec2> vertices;
    /// One for each vertex, from the sprite's lower left. v lies in 0..1; u may be anything, and the sprite repeats.
    std::vector<Vec2> uv;
    /// Three indices of vertices for each triangle.
    std::vector<int> triangles;

    /// Adds the other mesh's triangles to these.
    void Append(const Mesh& other) {
        const auto first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        uv.insert(uv.end(), other.uv.begin(), other.uv.end());
        for (const int index : other.triangles) triangles.push_back(first + index);
    }
};

}  // namespace engine
