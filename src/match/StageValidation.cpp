#include "match/StageValidation.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "frame/data/Json.h"
#include "match/DropCycles.h"
#include "match/GoalKinds.h"
#include "match/SpawnLines.h"
#include "match/StageOpening.h"
#include "match/StageRanges.h"

namespace {

constexpr int kCells = MatchDefine::kCellCount;
constexpr int kNoCell = -1;
/// With two colours nearly every piece that falls makes a match, and one move can cascade for minutes.
constexpr int kFewestColours = 3;

/// The four layers of a 2 x 2 block: top left, top right, bottom left, bottom right.
using Quarters = std::array<PanelType, 4>;
constexpr Quarters kCake{PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D};
constexpr Quarters kJewelTree{PanelType::JewelTree_A, PanelType::JewelTree_B, PanelType::JewelTree_C,
                              PanelType::JewelTree_D};

/// Columns and rows of a stele whose anchor has the defence 1, 2, ...
constexpr std::array<Point, 5> kSteleSizes{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};

Point PositionOf(int cell) {
    return {cell % MatchDefine::MaxX, cell / MatchDefine::MaxX};
}

bool IsCell(int index) {
    return index >= 0 && index < kCells;
}

std::optional<Point> SteleSize(const PanelData& anchor) {
    if (anchor.defence < 1 || anchor.defence > std::ssize(kSteleSizes)) return std::nullopt;
    return kSteleSizes[anchor.defence - 1];
}

class Validator {
public:
    Validator(const Stage& stage, std::string_view file) : m_stage(stage), m_file(file) {}

    std::vector<std::string> Run(const MysteryData& mystery, const S_TreeData& trees) && {
        CheckLengths();
        if (!m_faults.empty()) return m_faults;  // everything else indexes these lists

        CheckDropDirections();
        for (int cell = 0; cell < kCells; ++cell) CheckCell(cell);
        CheckRules();
        CheckNumbers();
        CheckGoals();
        CheckWeights("Mystery_SettingType", m_stage.Mystery_SettingType, mystery);
        CheckWeights("S_Tree_SettingType", m_stage.S_Tree_SettingType, trees);
        if (m_faults.empty()) CheckOpening();  // reads the board as the set-up will build it
        return m_faults;
    }

private:
    void Report(std::string_view key, int cell, std::string_view problem) {
        const Point at = PositionOf(cell);
        const std::string place = cell == kNoCell ? "" : fmt::format(", cell {} (x {}, y {})", cell, at.x, at.y);
        m_faults.push_back(fmt::format("{}: {}{}: {}", m_file, key, place, problem));
    }

    template <NamedEnum T>
    void CheckKnown(std::string_view key, T value, int cell = kNoCell) {
        if (!IsDefined(value)) Report(key, cell, "unknown value " + EnumName(value));
    }

    void CheckLength(std::string_view key, const auto& list, int length) {
        if (std::ssize(list) != length)
            Report(key, kNoCell, fmt::format("has {} entries, not {}", list.size(), length));
    }

    void CheckLengths() {
        if (m_stage.isUseGravity || !m_stage.DropDirs.empty()) CheckLength("DropDirs", m_stage.DropDirs, kCells);
        CheckLength("panels", m_stage.panels, kCells);
        CheckLength("items", m_stage.items, kCells);
        CheckLength("colors", m_stage.colors, kCells);
        for (const SpawnLines& lines : kSpawnLines) {
            CheckLength(lines.key, m_stage.*lines.columns, MatchDefine::MaxX);
            CheckLength(fmt::format("{}Y", lines.key), m_stage.*lines.rows, MatchDefine::MaxY);
        }
        CheckLength("appearColor", m_stage.appearColor, MatchDefine::MaxColor);
        CheckLength("JewelTreeItem", m_stage.JewelTreeItem, Stage::kJewelCount);
        CheckLength("JewelTreeItemColor", m_stage.JewelTreeItemColor, Stage::kJewelCount);
    }

    void CheckDropDirections() {
        const std::size_t faultsBefore = m_faults.size();
        for (int cell = 0; cell < std::ssize(m_stage.DropDirs); ++cell) {
            const std::vector<DROP_DIR>& sides = m_stage.DropDirs[cell];
            for (DROP_DIR side : sides) CheckKnown("DropDirs", side, cell);
            const auto markers = std::ranges::count(sides, DROP_DIR::List);
            if (markers == std::ssize(sides)) Report("DropDirs", cell, "has no direction");
            if (markers > 1) Report("DropDirs", cell, "has List more than once");
        }
        if (m_faults.size() != faultsBefore) return;
        if (const std::optional<int> cell = FindDropCycle(m_stage))
            Report("DropDirs", *cell, "its drop sources lead back to it");
    }

    void CheckPiece(std::string_view key, ItemType type, int cell = kNoCell) {
        CheckKnown(key, type, cell);
        if (type == ItemType::CondItem_Last) Report(key, cell, "CondItem_Last is not a piece");
    }

    void CheckCell(int cell) {
        CheckPiece("items", m_stage.items[cell], cell);
        CheckKnown("colors", m_stage.colors[cell], cell);
        const ItemType piece = m_stage.items[cell];
        if (piece >= ItemType::Misson_Food1 && piece <= ItemType::Misson_Food6 &&
            m_stage.panels[cell].Find(PanelType::FoodArrive)) {
            Report("items", cell, "the food stands on its exit, and is taken before the first move");
        }
        const std::vector<PanelData>& layers = m_stage.panels[cell].listinfo;
        for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
            if (std::ranges::find(layers.begin(), layer, layer->paneltype, &PanelData::paneltype) != layer) {
                // The cell keeps one of each kind: its flags, counts and registries take the second for the first.
                Report("panels", cell, fmt::format("holds {} twice", EnumName(layer->paneltype)));
                continue;
            }
            CheckLayer(cell, *layer);
        }
    }

    void CheckLayer(int cell, const PanelData& layer) {
        CheckKnown("panels", layer.paneltype, cell);
        CheckHits(cell, layer);
        CheckBlock(cell, layer.paneltype, kCake);
        if (layer.paneltype == PanelType::Cake_A) CheckCakeHits(cell);
        CheckBlock(cell, layer.paneltype, kJewelTree);
        if (layer.paneltype == PanelType::Stele) CheckSteleParts(cell, layer);
        if (layer.paneltype == PanelType::ConveyerBelt) CheckBelt(cell, layer);
        if (layer.paneltype == PanelType::Cracker || layer.paneltype == PanelType::Ring) CheckColour(cell, layer);
    }

    /// Null also for a position outside the grid.
    const PanelData* LayerAt(int x, int y, PanelType type) const {
        if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return nullptr;
        return m_stage.panels[x + MatchDefine::MaxX * y].Find(type);
    }

    /// The first quarter answers for the other three, and each of them for the first.
    void CheckBlock(int cell, PanelType type, const Quarters& block) {
        const int own = static_cast<int>(std::ranges::find(block, type) - block.begin());
        if (own == std::ssize(block)) return;
        const Point at = PositionOf(cell);
        for (int other = 0; other < (own == 0 ? std::ssize(block) : 1); ++other) {
            if (LayerAt(at.x - own % 2 + other % 2, at.y - own / 2 + other / 2, block[other])) continue;
            Report("panels", cell, fmt::format("{} lacks its {}", EnumName(type), EnumName(block[other])));
        }
    }

    void CheckHits(int cell, const PanelData& layer) {
        const std::optional<Range> hits = HitsOf(layer.paneltype);
        if (!hits || hits->Holds(layer.defence)) return;
        Report("panels", cell,
               fmt::format("the defence {} of a {} is not {}", layer.defence, EnumName(layer.paneltype), hits->Say()));
    }

    /// A quarter takes one hit less than its defence, and one when that is 1; the eighth hit sets off the blast.
    void CheckCakeHits(int cell) {
        constexpr int kHitsToBlast = 8;
        const Point at = PositionOf(cell);
        std::int64_t hits = 0;
        for (int quarter = 0; quarter < std::ssize(kCake); ++quarter) {
            const PanelData* part = LayerAt(at.x + quarter % 2, at.y + quarter / 2, kCake[quarter]);
            if (!part) return;  // said already
            hits += part->defence > 1 ? std::int64_t{part->defence} - 1 : 1;
        }
        if (hits >= kHitsToBlast) return;
        Report("panels", cell,
               fmt::format("the cake's quarters take {} hits, and its blast needs {}", hits, kHitsToBlast));
    }

    void CheckSteleParts(int cell, const PanelData& layer) {
        if (layer.value == cell) return CheckSteleAnchor(cell, layer);

        const PanelData* anchor = IsCell(layer.value) ? m_stage.panels[layer.value].Find(PanelType::Stele) : nullptr;
        if (!anchor || anchor->value != layer.value) {
            return Report("panels", cell,
                          fmt::format("the stele's value {} is not the cell of an anchor", layer.value));
        }
        const std::optional<Point> size = SteleSize(*anchor);
        const Point at = PositionOf(cell), origin = PositionOf(layer.value);
        if (size && (at.x < origin.x || at.x >= origin.x + size->x || at.y < origin.y || at.y >= origin.y + size->y)) {
            Report("panels", cell, fmt::format("lies outside the stele of cell {}", layer.value));
        }
    }

    void CheckSteleAnchor(int cell, const PanelData& anchor) {
        const std::optional<Point> size = SteleSize(anchor);
        if (!size) return Report("panels", cell, fmt::format("the stele's defence {} is not a size", anchor.defence));
        const Point origin = PositionOf(cell);
        for (int y = origin.y; y < origin.y + size->y; ++y) {
            for (int x = origin.x; x < origin.x + size->x; ++x) {
                const PanelData* part = LayerAt(x, y, PanelType::Stele);
                if (part && part->value == cell) continue;
                return Report("panels", cell, fmt::format("the stele lacks its part at x {}, y {}", x, y));
            }
        }
    }

    void CheckBelt(int cell, const PanelData& layer) {
        try {
            const auto belt = json::Read<ConveyerBeltInfo>(layer.addData);
            CheckKnown("panels.addData.Type", belt.Type, cell);
            CheckKnown("panels.addData.Dir_In", belt.Dir_In, cell);
            CheckKnown("panels.addData.Dir_Out", belt.Dir_Out, cell);
        } catch (const json::Error& error) {
            Report("panels.addData", cell, fmt::format("the belt's settings cannot be read: {}", error.what()));
        }
    }

    void CheckColour(int cell, const PanelData& layer) {
        const auto colour = static_cast<ColorType>(layer.defence);
        if (colour != ColorType::None && IsDefined(colour)) return;
        Report("panels", cell,
               fmt::format("the defence {} of a {} is not a colour", layer.defence, EnumName(layer.paneltype)));
    }

    void CheckRules() {
        if (std::ranges::count(m_stage.appearColor, true) < kFewestColours)
            Report("appearColor", kNoCell, fmt::format("fewer than {} colours are in play", kFewestColours));
        for (int cell : m_stage.focus) {
            if (!IsCell(cell)) Report("focus", kNoCell, fmt::format("{} is not a cell", cell));
        }
        for (std::size_t i = 0; i < m_stage.missionInfo.size(); ++i) {
            CheckKnown(fmt::format("missionInfo[{}].type", i), m_stage.missionInfo[i].type);
            CheckKnown(fmt::format("missionInfo[{}].kind", i), m_stage.missionInfo[i].kind);
        }
        const bool hasJewelTree =
            std::ranges::any_of(m_stage.panels, [](const Pannels& cell) { return cell.Find(PanelType::JewelTree_A); });
        for (int i = 0; i < Stage::kJewelCount; ++i) {
            const std::string key = fmt::format("JewelTreeItem[{}]", i);
            CheckPiece(key, m_stage.JewelTreeItem[i]);
            if (hasJewelTree && m_stage.JewelTreeItem[i] == ItemType::None) Report(key, kNoCell, "None is not a piece");
            CheckKnown(fmt::format("JewelTreeItemColor[{}]", i), m_stage.JewelTreeItemColor[i]);
        }
        CheckKnown("missionType", m_stage.missionType);
        CheckKnown("difficultyType", m_stage.difficultyType);
        CheckKnown("hintItemType", m_stage.hintItemType);
    }

    void CheckRange(std::string_view key, std::int64_t value, const Range& range) {
        if (!range.Holds(value)) Report(key, kNoCell, fmt::format("{} is not {}", value, range.Say()));
    }

    void CheckNumbers() {
        for (const NumberRule& rule : NumberRules()) CheckRange(rule.key, m_stage.*rule.field, rule.range);

        // A threshold above the highest score can never be reached, and the bar shows the stars in this order.
        constexpr Range kScores{1, std::numeric_limits<int>::max()};
        CheckRange("scoreStar1", m_stage.scoreStar1, kScores);
        CheckRange("scoreStar2", m_stage.scoreStar2, {m_stage.scoreStar1, kScores.most});
        CheckRange("scoreStar3", m_stage.scoreStar3, {m_stage.scoreStar2, kScores.most});
    }

    void CheckGoals() {
        const std::vector<MissionInfo>& goals = m_stage.missionInfo;
        if (goals.empty() && !HasLayer(PanelType::Stele)) Report("missionInfo", kNoCell, "the stage has no goal");
        for (std::size_t i = 0; i < goals.size(); ++i) CheckGoal(fmt::format("missionInfo[{}]", i), goals[i]);
    }

    void CheckGoal(const std::string& key, const MissionInfo& goal) {
        if (!IsDefined(goal.type) || !IsDefined(goal.kind)) return;  // said already
        const std::optional<MissionType> family = MissionTypeOf(goal.kind);
        if (family != goal.type) {
            return Report(key, kNoCell,
                          fmt::format("{} is not a goal of the type {}", EnumName(goal.kind), EnumName(goal.type)));
        }
        if (IsGoalCounted(m_stage, goal.type)) {
            if (goal.type == MissionType::Stele)
                return CheckRange(key + ".count", goal.count, {1, CountSteles(m_stage)});
            if (const std::optional<PanelType> layer = LayerCountedBy(goal.kind))
                return CheckOnBoard(key, HasLayer(*layer), EnumName(*layer));
            if (goal.kind == MissionKind::TimeBomb)
                return CheckOnBoard(key, std::ranges::count(m_stage.items, ItemType::TimeBomb) > 0, "TimeBomb");
            if (goal.type == MissionType::Jam) return;  // every cell that jam can cover
        }
        CheckRange(key + ".count", goal.count, kGoalCount);  // the file's count stands
    }

    /// For a goal that asks for all there is on the board, whatever its count says.
    void CheckOnBoard(const std::string& key, bool isThere, std::string_view what) {
        if (!isThere)
            Report(key, kNoCell, fmt::format("the goal asks for every {} on the board, and there is none", what));
    }

    bool HasLayer(PanelType type) const {
        return std::ranges::any_of(m_stage.panels, [type](const Pannels& cell) { return cell.Find(type); });
    }

    void CheckOpening() {
        for (const auto& [key, problem] : FindGoalsWithoutMeans(m_stage)) Report(key, kNoCell, problem);
        if (!HasPossibleMove(m_stage))
            Report("items", kNoCell,
                   "no swap could make a match on the board, so the stage is lost before its first move");
    }

    template <NamedEnum Setting, class Table>
    void CheckWeights(std::string_view key, Setting setting, const Table& table) {
        const int row = static_cast<int>(setting);
        if (!IsDefined(setting) || row >= std::ssize(table.List_Prob)) {
            return Report(key, kNoCell, "the weight table has no row " + EnumName(setting));
        }
        const std::vector<int>& weights = table.List_Prob[row];
        if (std::ssize(weights) != Table::kColumns || std::ranges::min(weights) < 0) {
            Report(key, kNoCell,
                   fmt::format("the row {} needs {} weights, none negative", EnumName(setting), Table::kColumns));
        }
    }

    const Stage& m_stage;
    std::string_view m_file;
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> FindStageFaults(const Stage& stage, std::string_view file, const MysteryData& mystery,
                                         const S_TreeData& trees) {
    return Validator(stage, file).Run(mystery, trees);
}

void ValidateStage(const Stage& stage, std::string_view file, const MysteryData& mystery, const S_TreeData& trees) {
    const std::vector<std::string> faults = FindStageFaults(stage, file, mystery, trees);
    if (!faults.empty()) throw InvalidStage(fmt::format("{}", fmt::join(faults, "\n")));
}
