#pragma once

#include <optional>
#include <vector>

#include "engine/effects/Mesh.h"
#include "frame/Engine.h"
#include "match/MatchTypes.h"

/// A cell of the grid on which an outline is worked out.
struct MeshInfo {
    int x = 0;
    int y = 0;
    bool Exist = false;
    int Label = 0;  ///< The number of its group, from 1.
};

/// That grid, row by row.
struct ListMeshInfo : std::vector<MeshInfo> {
    /// Null outside the grid.
    const MeshInfo* Find(int x, int y) const;
};

/// The line around the field: one loop with rounded corners around every group of cells, and one around every hole.
/// It is shown by the mesh renderer of its node, in whose space the rows run along +y.
class Border final : public Component {
public:
    /// Where a line lies relative to its path.
    enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

    void SetBorderMesh(const std::vector<Point>& data);

    static engine::Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                                         float lineUVScale);
    /// Numbers the groups of existing cells and answers how many there are. `dir8` joins cells across corners.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    /// Which cells of the 2 x 2 square at (x, y) have the label: 1, 2, 4 and 8, clockwise from the top left.
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    /// The squares along the outside of a group, with the first repeated at the end. `dir8` is as it was labelled.
    static std::optional<std::vector<Point>> DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8);
    /// Cuts the corners of a path that ends with its first point.
    static std::vector<Vec2> MakeRound(const std::vector<Vec2>& vec, float radius);
    /// A strip along the path, over which the texture repeats a whole number of times.
    static engine::Mesh CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                                       bool closed, bool isHole, LineOffset Loffset);

    // Set by the scene; lengths are hundredths of a unit
    float BlockPixel = 1;  ///< From one cell to the next.
    float round = 7;
    float lineWidth = 15;
    float lineUVScale = 3;  ///< Repeats of the texture in a unit of length.
};
