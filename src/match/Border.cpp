/*
 * Turns a set of cells into the mesh of the lines around them. The cells are laid on a grid and
 * numbered by group, each group's outline is walked in 2 x 2 squares, and the resulting path gets
 * its corners cut and is widened into a textured strip. The grid is then inverted and the same
 * steps run again for the holes. The labels in the grid carry the result of the grouping to the
 * walk, so labelling has to come first.
 */
#include "match/Border.h"

#include <algorithm>

#include "engine/effects/MeshRenderer.h"

namespace {

constexpr Point kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};

/// The rows that hold a cell, from column 0 to the last that holds one.
ListMeshInfo GridAround(const std::vector<Point>& cells) {
    // The maximum of an empty range is undefined, so callers must rule out an empty list. Row
    // order matters later: ReachesRim reads the grid's limits from its first and last cells.
    const int maxX = std::ranges::max(cells, {}, &Point::x).x;
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &Point::y);
    ListMeshInfo grid;
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): both come from the non-empty cells.
    for (int y = top.y; y <= bottom.y; ++y) {
        for (int x = 0; x <= maxX; ++x) grid.push_back({x, y, std::ranges::count(cells, Point{x, y}) > 0});
    }
    return grid;
}

// Cells (2, 3) and (3, 4) differ by 1 both ways: the larger is 1, so they touch with dir8, but the
// sum is 2, so they don't without it. A cell never touches itself.
bool Touches(const MeshInfo& a, const MeshInfo& b, bool dir8) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return (dir8 ? std::max(dx, dy) : dx + dy) == 1;
}

void Flood(ListMeshInfo& grid, MeshInfo& cell, int label, bool dir8) {
    // Set before the recursion, since the label is also the mark that stops a neighbour from
    // flooding back.
    cell.Label = label;
    for (MeshInfo& other : grid) {
        if (other.Exist && other.Label == 0 && Touches(cell, other, dir8)) Flood(grid, other, label, dir8);
    }
}

// A group of gaps at the rim is open to the outside and is no hole; the outline of the cells runs
// along it already.
bool ReachesRim(const ListMeshInfo& grid, int label) {
    return std::ranges::any_of(grid, [&](const MeshInfo& cell) {
        return cell.Label == label &&
               (cell.x == 0 || cell.x == grid.back().x || cell.y == grid.front().y || cell.y == grid.back().y);
    });
}

/// The way on from a square of that case. Where two cells meet only at their corners, the walk crosses from one to the
/// other if that makes them neighbours.
Point StepFrom(int square, Point previous, bool dir8) {
    // The walk keeps the group on its right hand, clockwise as rows run down. Cases 5 and 10 hold
    // two cells at opposite corners, so the way on depends on the way in: coming down into 5 along
    // the top left cell, dir8 goes right along the bottom right one, and otherwise left, staying
    // with the same cell.
    switch (square) {
        case 1:
        case 3:
        case 7: return kLeft;
        case 2:
        case 6:
        case 14: return kUp;
        case 4:
        case 12:
        case 13: return kRight;
        case 5: return (previous == kDown) == dir8 ? kRight : kLeft;
        case 10: return (previous == kLeft) == dir8 ? kDown : kUp;
        default: return kDown;
    }
}

Vec2 NormalOf(Vec2 direction) {
    return engine::Normalized(Vec2(-direction.y, direction.x));
}

}  // namespace

const MeshInfo* ListMeshInfo::Find(int x, int y) const {
    const auto found = std::ranges::find_if(*this, [=](const MeshInfo& cell) { return cell.x == x && cell.y == y; });
    return found == end() ? nullptr : &*found;
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    constexpr float kUnit = 0.01f;
    GetNode().Get<engine::MeshRenderer>()->SetMesh(
        CreateBorderMesh(data, BlockPixel * kUnit, round * kUnit, lineWidth * kUnit, lineUVScale));
}

engine::Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                                      float lineUVScale) {
    engine::Mesh mesh;
    if (data.empty()) return mesh;

    ListMeshInfo grid = GridAround(data);
    for (const bool isHole : {false, true}) {
        // Cells join across corners and gaps do not. If both did, two diagonal cells and the two
        // gaps between them would claim the same corner as a link.
        const int groups = ConnectedComponentLabeling(grid, !isHole);
        for (int label = 1; label <= groups; ++label) {
            if (isHole && ReachesRim(grid, label)) continue;
            const std::vector<Point> contour = DetectingMarchingSquares(grid, label, !isHole).value();
            std::vector<Vec2> path;
            path.reserve(contour.size());
            // A square's middle is the corner its four cells share. Cell centres lie at whole
            // multiples of blockSize, so square (1, 2) gives (1.5, 2.5), the top left corner of
            // cell (2, 3).
            for (const Point square : contour) path.push_back((Vec2(square.x, square.y) + 0.5f) * blockSize);
            mesh.Append(CreateLineMesh(MakeRound(path, round), lineWidth, lineUVScale, false, true, isHole,
                                       LineOffset::Centered));
        }
        // The holes are the groups of what is not there.
        for (MeshInfo& cell : grid) cell = {cell.x, cell.y, !cell.Exist};
    }
    return mesh;
}

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    int groups = 0;
    for (MeshInfo& cell : data) {
        if (cell.Exist && cell.Label == 0) Flood(data, cell, ++groups, dir8);
    }
    return groups;
}

// Places outside the grid count as unlabelled, because the walk also visits squares that overhang
// its edges.
int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    const auto bit = [&](int dx, int dy, int value) {
        const MeshInfo* cell = data.Find(x + dx, y + dy);
        return cell && cell->Label == label ? value : 0;
    };
    return bit(0, 0, 1) | bit(1, 0, 2) | bit(1, 1, 4) | bit(0, 1, 8);
}

std::optional<std::vector<Point>> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8) {
    const auto first = std::ranges::find(data, label, &MeshInfo::Label);
    if (first == data.end()) return std::nullopt;

    std::vector<Point> contour{{first->x - 1, first->y - 1}};
    Point step;
    // The first cell in row order has nothing of its group above it or to its left, so the
    // starting square is case 4 and is passed just once; coming back to it means the loop is
    // complete. Cell (2, 3) alone gives (1, 2), (2, 2), (2, 3), (1, 3), (1, 2).
    do {
        const Point at = contour.back();
        step = StepFrom(CheckMarchingSquare(data, at.x, at.y, label), step, dir8);
        contour.push_back({at.x + step.x, at.y + step.y});
    } while (contour.back() != contour.front());
    return contour;
}

std::vector<Vec2> Border::MakeRound(const std::vector<Vec2>& vec, float radius) {
    const std::size_t corners = vec.size() - 1;
    std::vector<Vec2> rounded;
    for (std::size_t i = 0; i < corners; ++i) {
        const Vec2 point = vec[i];
        const Vec2 back = engine::Normalized(vec[(i + corners - 1) % corners] - point);
        const Vec2 ahead = engine::Normalized(vec[i + 1] - point);
        // Near 0 means a right angle; on a straight run the dot product is -1 and the point stays.
        // The factor 0.3 is close to 1 - 1/√2, which puts the middle point almost on a quarter
        // circle. The radius must stay below half the distance between points, or neighbouring
        // cuts overlap.
        if (std::abs(glm::dot(back, ahead)) < 0.1f) {
            rounded.insert(rounded.end(),
                           {point + back * radius, point + (back + ahead) * radius * 0.3f, point + ahead * radius});
        } else {
            rounded.push_back(point);
        }
    }
    rounded.push_back(rounded.front());
    return rounded;
}

engine::Mesh Border::CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                                    bool closed, bool isHole, LineOffset Loffset) {
    const int last = static_cast<int>(pos.size()) - 1;
    std::vector<float> distance{0};
    for (int i = 0; i < last; ++i) distance.push_back(distance.back() + glm::distance(pos[i], pos[i + 1]));
    // The length is rounded before scaling, so a whole uvScale gives whole repeats and the ends of
    // a loop match: 3.84 units at scale 3 give 12.
    const float repeats = std::round(distance.back()) * uvScale;

    engine::Mesh mesh;
    // Starting from the closing segment's normal makes the first and last pairs of vertices
    // coincide, so a loop has no gap.
    Vec2 previousNormal = closed ? NormalOf(pos[last] - pos[last - 1]) : Vec2(0);
    for (int i = 0; i <= last; ++i) {
        const Vec2 normal = NormalOf(pos[i < last ? i + 1 : 1] - pos[i]);
        const Vec2 miter = engine::Normalized(std::exchange(previousNormal, normal) + normal);
        if (Loffset == LineOffset::Centered) {
            // Dividing by the dot product lengthens the miter so that the strip keeps its width
            // round a bend. The sign turns for holes because their walk has the gap, not the
            // cells, on its right; the first vertex thus lies on the side away from the cells in
            // both cases.
            const Vec2 half = miter * (isHole ? -lineWidth : lineWidth) / (2 * glm::dot(miter, normal));
            mesh.vertices.insert(mesh.vertices.end(), {pos[i] - half, pos[i] + half});
        } else {
            const Vec2 first = Loffset == LineOffset::Inner ? pos[i] - miter * lineWidth : pos[i];
            mesh.vertices.insert(mesh.vertices.end(), {first, first + miter * lineWidth});
        }
        const float u = repeats * distance[i] / distance.back();
        mesh.uv.insert(mesh.uv.end(), {{u, flipY ? 1 : 0}, {u, flipY ? 0 : 1}});
    }
    for (int v = 0; v < 2 * last; v += 2) {
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    return mesh;
}
