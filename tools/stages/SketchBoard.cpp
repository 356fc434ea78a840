/*
 * Draws a stage's board from rows of one-letter codes. Each letter is looked up and split into
 * piece, layers and sides, further words of a row are laid over the first, and the grid is then
 * mirrored and padded with holes to full size. Once each cell has its sides, the grid is written
 * as text for the playtest reader, which makes the stage. The sides name where pieces come from,
 * so 'v', falling down, is U.
 */
#include "stages/SketchBoard.h"

#include <algorithm>

#include <fmt/format.h>

#include "playtest/BoardText.h"

namespace stages {
namespace {

// clang-format off
const std::map<char, std::string> kCodes{
    {'.', "."}, {'-', ""}, {'_', "_"}, {'#', "#"}, {'V', "+Creator_Empty"},
    {'R', "R"}, {'Y', "Y"}, {'G', "G"}, {'B', "B"}, {'P', "P"}, {'O', "O"},
    {'=', "?-"}, {'|', "?|"}, {'%', "?x"}, {'*', "?*"}, {'&', "?f"}, {'@', "@"},
    {'D', ":Donut"}, {'S', ":Spiral"}, {'T', "?:TimeBomb"}, {'K', "?:Key"}, {'?', "?:Mystery"}, {'H', "?:Chameleon"},
    {'Z', "?:JellyBear"}, {'N', "?:JellyMon"}, {'Q', ":Ghost"}, {'F', ":Misson_Food1"},
    {'1', "+Wafer"}, {'2', "+Wafer2"}, {'3', "+Wafer3"},
    {'4', "+Stele_Hide"}, {'5', "+Stele_Hide2"}, {'6', "+Stele_Hide3"},
    {'a', "+Bread"}, {'b', "+Bread2"}, {'c', "+Bread3"}, {'d', "+Bread4"}, {'e', "+Bread5"},
    {'f', "+Bottle"}, {'g', "+Bottle2"}, {'h', "+Bottle3"},
    {'i', "+Ice_Cage"}, {'j', "+Ice_Cage2"}, {'k', "+Ice_Cage3"},
    {'l', "+Lolly"}, {'m', "+Lolly2"}, {'n', "+Lolly3"},
    {'s', "+S_Tree"}, {'t', "+S_Tree2"}, {'u', "+S_Tree3"},
    {'x', "+IceCream_Block"}, {'y', "+IceCream_Block2"}, {'z', "+IceCream_Block3"}, {'X', "+IceCream_Creator"},
    {'q', "+Cracker7"}, {'o', "+Ring7"}, {'J', "+Jam"}, {'M', "+MagicColor"}, {'C', "+Cake_A"}, {'W', "+JewelTree_A"},
    {'E', "+FoodArrive"}, {'A', "+JellyBearStart"}, {'(', "+Warp_In"}, {')', "+Warp_Out"},
    {'v', "/U"}, {'^', "/D"}, {'>', "/L"}, {'<', "/R"},
};
// clang-format on

/// A cell's text in its three parts, so that grids can add to each.
struct Cell {
    std::string piece;
    std::string layers;
    std::string sides;

    bool IsHole() const { return piece == "."; }

    // "R+Jam/U" gives piece "R", layers "+Jam" and sides "U". A later text replaces the piece only
    // if it has one, while its layers and sides are added to those already there.
    void Add(const std::string& text) {
        // std::min turns a sign that was not found into the end of the text, or of the part before
        // the slash.
        const std::size_t slash = std::min(text.find('/'), text.size());
        const std::size_t plus = std::min(text.find('+'), slash);
        if (plus > 0) piece = text.substr(0, plus);
        layers += text.substr(plus, slash - plus);
        if (slash < text.size()) sides += text.substr(slash + 1);
    }

    /// The cell in a mirror that exchanges those two sides.
    Cell Mirrored(char one, char other) const {
        Cell image = *this;
        for (char& side : image.sides) side = side == one ? other : side == other ? one : side;
        return image;
    }
};

using Grid = std::vector<std::vector<Cell>>;

const std::string& Meaning(const Drawing& drawing, char code) {
    // The drawing's own key is searched first, so it can give a built-in letter another meaning.
    for (const auto* codes : {&drawing.key, &kCodes}) {
        if (const auto found = codes->find(code); found != codes->end()) return found->second;
    }
    throw std::invalid_argument(fmt::format("'{}' stands for nothing", code));
}

std::vector<Cell> ReadRow(const Drawing& drawing, const Words& words) {
    // The first word of the whole drawing sets the width for all rows. Cells begin as "?", which
    // stays when a code brings only layers or sides.
    std::vector<Cell> row(drawing.rows.front().front().size(), Cell{"?", "", ""});
    for (const std::string& word : words) {
        if (word.size() != row.size()) throw std::invalid_argument(word + " is not as long as the first row");
        // Compares addresses, not text, since an overlay may be spelt like the first word.
        const bool isOverlay = &word != &words.front();
        for (std::size_t x = 0; x < row.size(); ++x) {
            // In the first word '.' makes a hole; in an overlay it leaves the cell as it is.
            if (!isOverlay || word[x] != '.') row[x].Add(Meaning(drawing, word[x]));
        }
    }
    return row;
}

void Mirror(Grid& grid, const std::string& axis) {
    // A single letter leaves the middle line unrepeated: with "x" the row ABC becomes ABCBA, with
    // "xx" ABCCBA.
    const int unrepeated = Parse(axis, "xx?|yy?").front().size() == 1 ? 1 : 0;
    if (axis.front() == 'x') {
        for (std::vector<Cell>& row : grid) {
            for (auto x = std::ssize(row) - 1 - unrepeated; x >= 0; --x) row.push_back(row[x].Mirrored('L', 'R'));
        }
        return;
    }
    for (auto y = std::ssize(grid) - 1 - unrepeated; y >= 0; --y) {
        grid.push_back(std::vector(grid[y]));
        for (Cell& cell : grid.back()) cell = cell.Mirrored('U', 'D');
    }
}

/// Pieces cross a hole only when it points their way, so the holes upstream of a cell take its direction.
void LeadThroughHoles(Grid& grid, int x, int y) {
    const char side = grid[y][x].sides.front();
    const int dx = (side == 'R') - (side == 'L');
    const int dy = (side == 'D') - (side == 'U');
    // Stops at the edge, at a cell that is no hole, or at a hole that has a direction already. So
    // where two cells lead through one hole, the first in reading order decides.
    for (x += dx, y += dy; IsOnGrid(x, y) && grid[y][x].IsHole() && grid[y][x].sides.empty(); x += dx, y += dy) {
        grid[y][x].sides = side;
    }
}

void FillInSides(Grid& grid, const std::string& usual) {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Cell& cell = grid[y][x];
            if (cell.IsHole()) continue;
            // A lone "!" names no side, so the usual one goes before it: "!" becomes "U!".
            // LeadThroughHoles needs this done, as it reads the first side.
            if (cell.sides.empty() || cell.sides == "!") cell.sides.insert(0, usual);
            LeadThroughHoles(grid, x, y);
        }
    }
    // The remaining holes wait for a pass of their own. Given the usual side earlier, they would
    // no longer be empty and could not take the direction of a cell downstream.
    for (std::vector<Cell>& row : grid) {
        for (Cell& cell : row) {
            if (cell.sides.empty()) cell.sides = usual;
        }
    }
}

/// As the editor writes them: in its order, and not at all when everything falls down.
void TidyDropDirections(Stage& stage) {
    using enum DROP_DIR;
    for (std::vector<DROP_DIR>& sides : stage.DropDirs) {
        // Rebuilding from this list also drops repeats: U, D, U becomes D, U.
        std::vector<DROP_DIR> ordered{D, U, R, L, List};
        std::erase_if(ordered, [&](DROP_DIR side) { return std::ranges::count(sides, side) == 0; });
        sides = ordered;
    }
    // False only when every cell has U as its single entry.
    stage.isUseGravity = std::ranges::count(stage.DropDirs, std::vector{U}) < MatchDefine::kCellCount;
    if (!stage.isUseGravity) stage.DropDirs.clear();
}

}  // namespace

Stage DrawBoard(const Drawing& drawing) {
    if (drawing.rows.empty()) throw std::invalid_argument("it has no board");
    Grid grid;
    for (const Words& words : drawing.rows) grid.push_back(ReadRow(drawing, words));
    // Each mirror works on the result of the one before, so the size is checked after them: 5
    // columns with "x" become 9.
    for (const std::string& axis : drawing.mirrors) Mirror(grid, axis);
    if (std::ssize(grid) > MatchDefine::MaxY || std::ssize(grid.front()) > MatchDefine::MaxX) {
        throw std::invalid_argument("the board is too large");
    }
    // A smaller board stays in the top left corner, with holes to its right and below.
    grid.resize(MatchDefine::MaxY);
    for (std::vector<Cell>& row : grid) row.resize(MatchDefine::MaxX, Cell{".", "", ""});
    // The flow 'v' is looked up as "/U" and loses its slash. It is read from the built-in codes,
    // so a key entry for the same letter does not change it.
    FillInSides(grid, kCodes.at(drawing.flow).substr(1));

    playtest::Rows rows;
    for (const std::vector<Cell>& row : grid) {
        rows.emplace_back();
        for (const Cell& cell : row)
            rows.back() += fmt::format("{}{}/{} ", cell.piece, cell.IsHole() ? "" : cell.layers, cell.sides);
    }
    Stage stage = playtest::StageFromRows(rows);
    TidyDropDirections(stage);
    return stage;
}

}  // namespace stages
