/*
 * Checks the vertices that meshes and trails put on the screen. The mesh test compares texture
 * coordinates and total area with a repeating strip, the trail test moves a node, steps the clock
 * and converts the ends of the ribbon back to world positions.
 */
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "support/Drawn.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderersTest = EngineTest;

TEST_F(RenderersTest, AMeshRepeatsItsSpriteWithoutLeavingItInTheAtlas) {
    const Sprite sprite{.uvMin = {0.25f, 0.5f}, .uvMax = {0.5f, 0.75f}};
    Canvas().AddChild("Strip").Add<MeshRenderer>(&sprite).SetMesh({.vertices = {{0, 0}, {0, 10}, {250, 0}, {250, 10}},
                                                                   .uv = {{0, 0}, {0, 1}, {2.5f, 0}, {2.5f, 1}},
                                                                   .triangles = {0, 1, 2, 1, 3, 2}});
    const auto corners = DrawnVertices();
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const auto &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        // The middle of a triangle tells which repeat it belongs to. A corner alone cannot, for at
        // x = 100 it ends one repeat with u = 0.5 and begins the next with 0.25. At x = 150 u is
        // 0.25 + 0.5 / 4 = 0.375.
        const float repeat = std::floor(((a.x + b.x + c.x) / 3 - 320) / 100);
        for (const auto& corner : {a, b, c}) EXPECT_NEAR(corner.u, 0.25 + ((corner.x - 320) / 100 - repeat) / 4, 1e-4);
    }
    // The strip is 250 by 10, so no piece was lost or doubled by the cutting.
    EXPECT_NEAR(area, 2500, 0.5);
}

TEST_F(RenderersTest, ATrailReachesBackItsTimeAndRunsOutAfterTheEmission) {
    const Sprite sprite;
    Node& node = World().AddChild("Head");
    auto& trail = node.Add<TrailRenderer>();
    trail.ribbon = {.sprite = &sprite, .startWidth = 0.2f, .endWidth = 0.2f};
    for (int step = 1; step <= 60; ++step) {
        node.SetLocalPosition(float(step) / 60, 0);
        Step();
    }
    const auto worldX = [](const platform::Vertex& corner) {
        return CurrentScene().WorldCamera().ScreenToWorld({corner.x, corner.y}).x;
    };
    // The front is the newest end, the back the oldest: half a second at one unit a second.
    EXPECT_NEAR(worldX(DrawnVertices().front()), 1, 0.02);
    EXPECT_NEAR(worldX(DrawnVertices().back()), 0.5, 0.02);

    trail.SetEmitting(false);
    // Without emission the ribbon must not follow the node to 2. Its old end goes on expiring and
    // reaches 0.75 after a quarter of a second.
    node.SetLocalPosition(2, 0);
    Step(15);
    EXPECT_NEAR(worldX(DrawnVertices().front()), 1, 0.02);
    EXPECT_NEAR(worldX(DrawnVertices().back()), 0.75, 0.02);
    Step(16);
    EXPECT_TRUE(DrawnVertices().empty());
}

}  // namespace
}  // namespace engine
