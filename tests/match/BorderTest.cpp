/*
 * Compares the border mesh with sides worked out directly from the cells. `SidesAround` lists them
 * from the cells and `SidesDrawn` recovers them from the triangles, both as whole numbers in half
 * cells, so that they can be compared exactly. The multisets keep duplicates, so a side drawn
 * twice fails as well as one left out.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "match/Border.h"

namespace {

/// The middle of a cell's side in half cells, and the way from there into the field.
using Side = std::array<int, 4>;

std::multiset<Side> SidesAround(const std::vector<Point>& cells) {
    std::multiset<Side> sides;
    for (const Point cell : cells) {
        for (const Point out : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            if (std::ranges::count(cells, Point{cell.x + out.x, cell.y + out.y}) > 0) continue;
            // The right side of cell (2, 3) becomes {5, 6, -1, 0}.
            sides.insert({2 * cell.x + out.x, 2 * cell.y + out.y, -out.x, -out.y});
        }
    }
    return sides;
}

/// The sides that the long stretches of the line lie on, with the way in which its texture's v grows.
std::multiset<Side> SidesDrawn(const engine::Mesh& mesh) {
    std::multiset<Side> sides;
    // Six indices make one quad, and the first of them names the first of its four vertices.
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 6) {
        const Vec2* quad = &mesh.vertices[mesh.triangles[i]];
        const Vec2 from = (quad[0] + quad[1]) / 2.f;
        const Vec2 to = (quad[2] + quad[3]) / 2.f;
        // Short quads belong to the corners and not to a side.
        if (glm::distance(from, to) < 0.5f) continue;
        // The sum of both ends is twice the middle, which gives half cells.
        const glm::ivec2 middle = glm::round(from + to);
        const glm::ivec2 across = glm::round(glm::normalize(quad[1] - quad[0]));
        sides.insert({middle.x, middle.y, across.x, across.y});
    }
    return sides;
}

TEST(BorderTest, RunsOnceAlongEverySideBetweenACellAndNone) {
    engine::Random random(1);
    for (int round = 0; round < 400; ++round) {
        const float density = random.Range(0.f, 1.f);
        std::vector<Point> cells;
        for (int i = 0; i < MatchDefine::kCellCount; ++i) {
            if (random.Fraction() < density) cells.push_back({i % MatchDefine::MaxX, i / MatchDefine::MaxX});
        }
        ASSERT_EQ(SidesDrawn(Border::CreateBorderMesh(cells, 1, 0.1f, 0.1f, 1)), SidesAround(cells))
            << "round " << round;
    }
}

TEST(BorderTest, ALoopIsClosedAndRepeatsItsTextureWholly) {
    const engine::Mesh mesh = Border::CreateBorderMesh({{2, 3}}, 1, 0.1f, 0.1f, 3);
    // Twelve quads in a strip need 13 pairs of vertices: the last pair lies on the first again,
    // but has a u of its own.
    EXPECT_EQ(mesh.vertices.size(), 2u * (4 * 3 + 1));
    EXPECT_LT(glm::distance(mesh.vertices[1], mesh.vertices.back()), 1e-5);
    EXPECT_FLOAT_EQ(mesh.uv.back().x, 12);
}

}  // namespace
