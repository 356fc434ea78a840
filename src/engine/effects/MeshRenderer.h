#pragma once

#include <array>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/effects/Mesh.h"

namespace engine {

struct Sprite;

/// Shows a mesh in its node's own space, textured with a sprite that repeats along u.
class MeshRenderer final : public Graphic {
public:
    explicit MeshRenderer(const Sprite* sprite) : m_sprite(sprite) {}

    const Mesh& GetMesh() const { return m_mesh; }
    void SetMesh(Mesh mesh);

    void Draw(Painter& painter) override;

private:
    struct Point {
        Vec2 position;
        Vec2 uv;
    };
    using Triangle = std::array<Point, 3>;

    /// A sprite in an atlas cannot wrap round, so a triangle is cut wherever u is a whole number.
    void AddTiles(const Triangle& triangle);

    const Sprite* m_sprite;
    Mesh m_mesh;
    std::vector<Triangle> m_tiles;  ///< The mesh with u in 0..1; made when it is first drawn.
};

}  // namespace engine
