// Turning the whole board, and making a new one.

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "editor/EditorManager.h"
#include "editor/Shapes.h"
#include "frame/Extensions.h"
#include "frame/data/Json.h"
#include "platform/Log.h"

namespace {

constexpr int kCells = MatchDefine::kCellCount;

// The copy is needed because a turned index may land on a cell that has not been read yet.
template <class T>
void TurnCells(std::vector<T>& list) {
    const std::vector<T> before = list;
    for (int i = 0; i < kCells; ++i) list[EditorManager::RotIdx(i)] = before[i];
}

// By the sizes in `SteleSize`, types 1 and 2 change places, as do 4 and 5, while the 2 by 2 of
// type 3 stays. Other numbers are kept.
int TurnedSteleType(int type) {
    constexpr int kTurned[] = {2, 1, 3, 5, 4};
    return type >= 1 && type <= std::ssize(kTurned) ? kTurned[type - 1] : type;
}

DROP_DIR Turned(DROP_DIR side) {
    switch (side) {
        case DROP_DIR::U: return DROP_DIR::R;
        case DROP_DIR::R: return DROP_DIR::D;
        case DROP_DIR::D: return DROP_DIR::L;
        case DROP_DIR::L: return DROP_DIR::U;
        default: return side;
    }
}

// A belt's text names a cell and two sides, which have to turn with the board. A layer that
// `ReadBelt` cannot read keeps its text.
void TurnBelt(PanelData& layer) {
    std::optional<ConveyerBeltInfo> belt = ReadBelt(layer);
    if (!belt) return;
    belt->WaropIndex = EditorManager::RotIdx(belt->WaropIndex);
    belt->Dir_In = Extensions::Next(belt->Dir_In);
    belt->Dir_Out = Extensions::Next(belt->Dir_Out);
    layer.addData = json::Write(*belt);
}

/// For cells that have been moved already, and whose steles still name their old anchors.
void TurnSteles(std::vector<Pannels>& cells) {
    struct Stele {
        int topLeft = kCells;
        std::optional<int> type;  ///< Only the anchor's defence is bound to say it.
    };
    std::map<int, Stele> steles;
    const auto forEachPart = [&](const auto& visit) {
        for (int i = 0; i < kCells; ++i) {
            for (PanelData& layer : cells[i].listinfo) {
                if (layer.paneltype == PanelType::Stele) visit(i, layer, steles[layer.value]);
            }
        }
    };
    // Turning can give a stele another top left cell. On a 9 by 9 grid, one on cells 0 and 9 moves
    // to 8 and 7, so its anchor becomes 7, although the old anchor went to 8. The smallest index
    // is known only once all parts have been seen, hence a second pass to write it.
    forEachPart([](int cell, const PanelData& layer, Stele& stele) {
        stele.topLeft = std::min(stele.topLeft, cell);
        if (cell == EditorManager::RotIdx(layer.value)) stele.type = layer.defence;
    });
    // When no part lay on the old anchor, each part turns its own type.
    forEachPart([](int, PanelData& layer, const Stele& stele) {
        layer.value = stele.topLeft;
        layer.defence = TurnedSteleType(stele.type.value_or(layer.defence));
    });
}

}  // namespace

// The column becomes the row, and the row becomes the column counted from the right: on a 9 by 9
// grid, cell 1 (x 1, y 0) goes to 8 + 9 * 1 = 17. Two cells cannot share a target as long as
// `MaxX` equals `MaxY`. An index outside the grid comes back unchanged.
int EditorManager::RotIdx(int i) {
    if (i < 0 || i >= kCells) return i;
    const Point cell = PositionOfCell(i);
    return MatchDefine::MaxY - 1 - cell.y + MatchDefine::MaxX * cell.x;
}

void EditorManager::RotStage() {
    // `SetStage` shows the toggles from `CSD`, so clicks that are not stored there first would be
    // lost.
    ToggleBoxSave();
    TurnCells(CSD.panels);
    TurnCells(CSD.items);
    TurnCells(CSD.colors);
    for (int& cell : CSD.focus) cell = RotIdx(cell);

    for (Pannels& cell : CSD.panels) {
        for (PanelData& layer : cell.listinfo) {
            if (const std::optional<Point> quarter = QuarterOf(layer.paneltype)) {
                // The cell has moved within its block too: the top left part, at (0, 0), now lies
                // at the top right and becomes the part for (1, 0).
                layer.paneltype = PartAt(layer.paneltype, {1 - quarter->y, quarter->x});
            }
            if (layer.paneltype == PanelType::ConveyerBelt) TurnBelt(layer);
        }
    }
    TurnSteles(CSD.panels);
    SetStage();
}

void EditorManager::RotStage_Drop() {
    ToggleBoxSave();
    TurnCells(CSD.DropDirs);
    // Moving a cell's list leaves the directions in it as they were, so each is turned as well.
    for (std::vector<DROP_DIR>& sides : CSD.DropDirs) std::ranges::transform(sides, sides.begin(), Turned);
    SetStage();
}

Stage EditorManager::BlankStage(PanelType ground, ItemType piece, ColorType color) {
    Stage stage;
    stage.panels.assign(kCells, {{{ground, -1}}});
    stage.items.assign(kCells, piece);
    stage.colors.assign(kCells, color);
    // The rows and the columns of the other groups are not set here. `Adopt` lengthens those that
    // are too short, columns with false and rows with true.
    for (std::vector<bool>* columns : {&stage.defaultSpawnLine, &stage.foodSpawnLine, &stage.SpiralSpawnLine,
                                       &stage.DonutSpawnLine, &stage.TimeBombSpawnLine}) {
        columns->assign(MatchDefine::MaxX, true);
    }
    stage.appearColor.assign(MatchDefine::MaxColor, true);
    return stage;
}

void EditorManager::RandomStage() {
    const int width = RulesRandom().Range(2, 4);
    const int height = RulesRandom().Range(2, 4);
    const int count = RulesRandom().Range(1, std::max(kCells / (width * height), 10));
    platform::Log(fmt::format("{} : {}", width, height));
    platform::Log(std::to_string(count));

    std::vector<int> corners;
    while (std::ssize(corners) < count) {
        const int corner = RulesRandom().Range(0, kCells);
        // A block that crossed the right edge would run on into the next row. One that crosses the
        // bottom edge is allowed, and is cut off when the cells are filled.
        const bool fits = PositionOfCell(corner).x + width <= MatchDefine::MaxX;
        if (fits && std::ranges::count(corners, corner) == 0) corners.push_back(corner);
    }

    Stage stage = BlankStage(PanelType::Default_Empty, ItemType::None, ColorType::None);
    for (const int corner : corners) {
        for (int i = 0; i < width * height; ++i) {
            const int cell = corner + i % width + MatchDefine::MaxX * (i / width);
            if (cell >= kCells) break;
            stage.panels[cell].listinfo.front().paneltype = PanelType::Default_Full;
            stage.items[cell] = ItemType::Normal;
            stage.colors[cell] = ColorType::Rnd;
        }
    }
    Adopt(std::move(stage));
}
