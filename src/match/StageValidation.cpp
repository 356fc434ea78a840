#include "match/StageValidation.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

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
/// With three colours on an open board one move now and then cascades for minutes; four is also the fewest that the
/// game's own relief for failed players leaves.
constexpr int kFewestColours = 4;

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

    StageReview Run(const MysteryData& mystery, const S_TreeData& trees) && {
        CheckLengths();
        if (!m_review.faults.empty()) return std::move(m_review);  // everything else indexes these lists

        CheckDropDirections();
        for (int cell = 0; cell < kCells; ++cell) CheckCell(cell);
        CheckRules();
        CheckNumbers();
        CheckGoals();
        CheckWeights("Mystery_SettingType", m_stage.Mystery_SettingType, mystery);
        CheckWeights("S_Tree_SettingType", m_stage.S_Tree_SettingType, trees);
        if (m_review.faults.empty()) {
            RemarkOnGoals();  // reads the board as the set-up will build it
            RemarkOnOpening();
            m_review.remarks = std::move(m_remarks);
        }
        return std::move(m_review);
    }

private:
    std::string Place(std::string_view key, int cell) const {
        const Point at = PositionOf(cell);
        const std::string place = cell == kNoCell ? "" : fmt::format(", cell {} (x {}, y {})", cell, at.x, at.y);
        return fmt::format("{}: {}{}", m_file, key, place);
    }

    void Report(std::string_view key, int cell, std::string_view problem) {
        m_review.faults.push_back(fmt::format("{}: {}", Place(key, cell), problem));
    }

    /// Remarks wait for the end, and go only with a sound stage.
    void Remark(AtStart foretells, std::string_view key, int cell, std::string_view text) {
        m_remarks.push_back({foretells, fmt::format("{}: {}", Place(key, cell), text)});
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
        const std::size_t faultsBefore = m_review.faults.size();
        for (int cell = 0; cell < std::ssize(m_stage.DropDirs); ++cell) {
            const std::vector<DROP_DIR>& sides = m_stage.DropDirs[cell];
            for (DROP_DIR side : sides) CheckKnown("DropDirs", side, cell);
            const auto markers = std::ranges::count(sides, DROP_DIR::List);
            if (markers == std::ssize(sides)) Report("DropDirs", cell, "has no direction");
            if (markers > 1) Report("DropDirs", cell, "has List more than once");
        }
        if (m_review.faults.size() != faultsBefore) return;
        if (const std::optional<int> cell = FindDropCycle(m_stage)) {
            Report("DropDirs", *cell, "its drop sources lead back to it");
        } else if (const RefillChain chain = LongestRefillChain(m_stage); chain.cells > kLongestRefillChain) {
            Report("DropDirs", chain.foot,
                   fmt::format("takes its pieces through {} cells from where they come in, more than the {} that a "
                               "refill can run through in time",
                               chain.cells, kLongestRefillChain));
        }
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
            Remark(AtStart::Either, "items", cell, "the food stands on its exit, and is taken as the stage starts");
        }
        CheckOnBoard(cell);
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

    /// The board's frame and its place on the screen follow the floors, and the holes mark where the board is not. A
    /// cell with neither is a cell of the board without a floor: pieces come to it, drawn wherever it lies, and the
    /// board is placed as if it were a floor. Off the board only the markers at the edges of cells stay, as warps, food
    /// exits, bear starts and belts do; any other layer there is drawn outside the frame.
    void CheckOnBoard(int cell) {
        const Pannels& layers = m_stage.panels[cell];
        if (layers.Find(PanelType::Default_Full)) return;
        if (!layers.Find(PanelType::Default_Empty) && !layers.Find(PanelType::Creator_Empty)) {
            return Report("panels", cell,
                          "has no floor (Default_Full) and no hole (Default_Empty or Creator_Empty), so pieces come "
                          "to it off the board");
        }
        for (const PanelData& layer : layers.listinfo) {
            if (IsHole(layer.paneltype) || IsEdgeMarker(layer.paneltype)) continue;
            Report("panels", cell,
                   fmt::format("holds {} on a hole, where it is drawn outside the board's frame",
                               EnumName(layer.paneltype)));
        }
    }

    static bool IsHole(PanelType type) { return type == PanelType::Default_Empty || type == PanelType::Creator_Empty; }

    static bool IsEdgeMarker(PanelType type) {
        using enum PanelType;
        return type == JellyBearStart || type == FoodArrive || type == Warp_Out || type == Warp_In ||
               type == ConveyerBelt;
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
        // A layer that takes no hits never reads its defence, whatever it is.
        if (!hits || hits->most <= 0 || hits->Holds(layer.defence)) return;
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
        if (std::ssize(m_stage.focus) > kMostFocusEntries) {
            Report("focus", kNoCell,
                   fmt::format("has {} entries, more than the {} that the board can pulse while it waits",
                               m_stage.focus.size(), kMostFocusEntries));
        }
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
        CheckRange("limit_Move", m_stage.limit_Move, kMoves);
        if (MayHoldTimeBombs() && m_stage.TimeBomb_FirstCount > kMostOnTimeBomb) {
            Report("TimeBomb_FirstCount", kNoCell,
                   fmt::format("{} is more than the {} that a time bomb's face shows", m_stage.TimeBomb_FirstCount,
                               kMostOnTimeBomb));
        }
        CheckScores();
        CheckSpawnsInAMove();
    }

    /// What may come within one move, where it can come at all. The other families' numbers play at any value: their
    /// pieces fill the board, or match as plain ones do.
    void CheckSpawnsInAMove() {
        const auto isOpen = [](const std::vector<bool>& line) { return std::ranges::count(line, true) > 0; };
        const int mysteryMost = m_stage.Mystery_MaxExist;
        if (isOpen(m_stage.MysterySpawnLine) && mysteryMost > 0) {
            // Below its minimum a family spawns without a count, at or above it as many a move as its count says.
            if (std::min(m_stage.Mystery_MinExist, mysteryMost) > kMostMysteryMinimum) {
                Report("Mystery_MinExist", kNoCell,
                       fmt::format("{} is more than {}: below its minimum a mystery piece comes at every refill, and "
                                   "so many can keep one move's cascade going for minutes",
                                   m_stage.Mystery_MinExist, kMostMysteryMinimum));
            }
            if (mysteryMost > std::max(m_stage.Mystery_MinExist, 0) && m_stage.Mystery_SpawnCnt > kMostMysteriesAMove) {
                Report("Mystery_SpawnCnt", kNoCell,
                       fmt::format("{} is more than the {} mystery pieces that may come in one move without keeping "
                                   "its cascade going for minutes",
                                   m_stage.Mystery_SpawnCnt, kMostMysteriesAMove));
            }
        }
        std::int64_t budget = 0;  // the food goals, the fifth and later too, each cap what comes of their dish
        for (const MissionInfo& goal : m_stage.missionInfo) {
            if (goal.type == MissionType::Food) budget += std::max(goal.count, 0);
        }
        const bool foodComes = isOpen(m_stage.foodSpawnLine) || HasLayer(PanelType::Creator_Food) ||
                               HasLayer(PanelType::Creator_Food_Sprial) || HasLayer(PanelType::Creator_Food_TimeBomb) ||
                               HasLayer(PanelType::Creator_Key_Food);
        if (m_stage.isFoodMission && foodComes && m_stage.food_MaxExist > 0 &&
            std::min<std::int64_t>(m_stage.food_SpawnCnt, budget) > kMostFoodAMove) {
            Report("food_SpawnCnt", kNoCell,
                   fmt::format("{} is more than the {} food that may come in one move: each takes its time at the "
                               "exit, one after another, and so many keep the move going for minutes",
                               m_stage.food_SpawnCnt, kMostFoodAMove));
        }
    }

    /// The bar places the first two stars at their share of the third's score, so they must lie between 0 and it.
    /// With a third of 0 the bar is full at the first points, and the stars stay where they were.
    void CheckScores() {
        constexpr std::int64_t kHighestScore = std::numeric_limits<int>::max();
        const std::int64_t top = m_stage.scoreStar3;
        CheckRange("scoreStar3", top, {0, std::numeric_limits<std::int64_t>::max()});
        if (top > 0) {
            CheckRange("scoreStar1", m_stage.scoreStar1, {0, top});
            CheckRange("scoreStar2", m_stage.scoreStar2, {0, top});
        }
        if (top == 0) Remark(AtStart::Open, "scoreStar3", kNoCell, "0, so the first points light all three stars");
        if (m_stage.scoreStar1 > m_stage.scoreStar2)
            Remark(AtStart::Open, "scoreStar1", kNoCell, "above scoreStar2, so the first star comes after the second");
        const std::pair<std::string_view, std::int64_t> scores[] = {
            {"scoreStar1", m_stage.scoreStar1}, {"scoreStar2", m_stage.scoreStar2}, {"scoreStar3", top}};
        for (const auto& [key, score] : scores) {
            if (score > kHighestScore)
                Remark(AtStart::Open, key, kNoCell,
                       fmt::format("{} is above any score, so its star is never won", score));
        }
    }

    /// Whether a time bomb may come to the board, which then shows the count it starts with.
    bool MayHoldTimeBombs() const {
        const auto holds = [this](ItemType type) { return std::ranges::count(m_stage.items, type) > 0; };
        const bool spawns = m_stage.TimeBomb_MaxExist > 0 &&
                            (std::ranges::count(m_stage.TimeBombSpawnLine, true) > 0 ||
                             HasLayer(PanelType::Creator_TimeBomb) || HasLayer(PanelType::Creator_Food_TimeBomb) ||
                             HasLayer(PanelType::Creator_Sprial_TimeBomb) || HasLayer(PanelType::Creator_Key_TimeBomb));
        // Mystery pieces and surprise trees may turn into time bombs, and a jewel tree may give them.
        const bool changesInto =
            holds(ItemType::Mystery) || m_stage.Mystery_MaxExist > 0 || HasLayer(PanelType::S_Tree) ||
            (HasLayer(PanelType::JewelTree_A) && std::ranges::count(m_stage.JewelTreeItem, ItemType::TimeBomb) > 0);
        return holds(ItemType::TimeBomb) || spawns || changesInto;
    }

    void CheckGoals() {
        const std::vector<MissionInfo>& goals = m_stage.missionInfo;
        for (std::size_t i = 0; i < goals.size(); ++i) CheckGoal(fmt::format("missionInfo[{}]", i), goals[i]);
    }

    void CheckGoal(const std::string& key, const MissionInfo& goal) {
        if (!IsDefined(goal.type) || !IsDefined(goal.kind)) return;  // said already
        const std::optional<MissionType> family = MissionTypeOf(goal.kind);
        // The goal's picture comes from its kind, and a food goal's kind is what the food spawn turns into a piece.
        if (!family) return Report(key, kNoCell, "None is no goal: it has no picture, and nothing counts for it");
        if (goal.type == MissionType::Food && family != goal.type) {
            return Report(
                key, kNoCell,
                fmt::format("{} is no food, and the food spawn would make a piece of it", EnumName(goal.kind)));
        }
        if (family != goal.type) {
            Remark(AtStart::Open, key, kNoCell,
                   fmt::format("{0} is a goal of the type {1}, not {2}: it asks at the start for {3}, as a goal of "
                               "{2} does, and takes what is collected of {0}, which counts as one of {1}",
                               EnumName(goal.kind), EnumName(*family), EnumName(goal.type), AskedAtStart(goal)));
        }
        // What the board holds stays far below what the counter shows: 81 cells of five hits at most.
        if (IsCountedFromBoard(m_stage, goal)) return;
        if (goal.count > kMostOfGoal) {
            Report(key + ".count", kNoCell,
                   fmt::format("{} is more than the {} that the goal's counter shows", goal.count, kMostOfGoal));
        }
    }

    /// As the mission counter takes it from the board, or else from the file.
    std::string AskedAtStart(const MissionInfo& goal) const {
        if (!IsCountedFromBoard(m_stage, goal)) return fmt::format("the {} that the file gives", goal.count);
        if (goal.type == MissionType::Jam) return "every cell that jam can cover";
        if (goal.type == MissionType::OrderS) return "every time bomb on the board";
        return fmt::format("all the {} on the board", EnumName(*BoardLayerOf(goal)));
    }

    /// The goals as the mission counter will have them, each under the key of the file's goal that it comes from.
    void RemarkOnGoals() {
        Stage counted = m_stage;
        CountGoalsAtStart(counted);
        std::vector<MissionInfo>& goals = counted.missionInfo;
        const bool hasAddedStele = goals.size() > m_stage.missionInfo.size();
        const auto keyOf = [&](std::size_t slot) {
            return hasAddedStele && slot == 0 ? std::string("missionInfo")
                                              : fmt::format("missionInfo[{}]", slot - hasAddedStele);
        };
        if (std::ssize(goals) == kGoalsCounted + 1) {
            Remark(AtStart::Open, keyOf(kGoalsCounted), kNoCell,
                   "only the first four goals count, so this one is never counted");
        } else if (std::ssize(goals) > kGoalsCounted + 1) {
            Remark(AtStart::Open, fmt::format("{} to [{}]", keyOf(kGoalsCounted), goals.size() - 1 - hasAddedStele),
                   kNoCell, "only the first four goals count, so these are never counted");
        }
        if (std::ssize(goals) > kGoalsCounted) goals.resize(kGoalsCounted);
        m_hasGoals = !goals.empty();
        m_areGoalsMet = true;
        const SteleFinds steleFinds = FollowSteleFinds(goals);
        for (std::size_t slot = 0; slot < goals.size(); ++slot) {
            const MissionInfo& goal = goals[slot];
            const std::string key = keyOf(slot);
            if (goal.count <= 0) {
                Remark(AtStart::Open, key, kNoCell, WhyMetAtStart(goal) + ", so this goal is met as the stage starts");
                continue;
            }
            m_areGoalsMet = false;
            // What is collected is let through by the flag of its own type.
            const MissionType collectedAs = MissionTypeOf(goal.kind).value_or(goal.type);
            if (!IsGoalCounted(m_stage, collectedAs)) {
                Remark(AtStart::Open, key, kNoCell,
                       fmt::format("{} is off, so nothing counts for this goal and it can never be met",
                                   GoalFlagKey(collectedAs)));
            } else if (goal.kind == MissionKind::Stele) {
                RemarkOnSteleGoal(key, slot, goal.count, steleFinds, keyOf);
            } else if (IsCountedFromBoard(m_stage, goal)) {
                const auto earlier = std::ranges::find_if(
                    goals.begin(), goals.begin() + slot,
                    [&](const MissionInfo& other) { return other.kind == goal.kind && other.type == goal.type; });
                if (earlier != goals.begin() + slot) {
                    Remark(AtStart::Open, key, kNoCell,
                           fmt::format("it asks for {} as {} does, and each {} collected goes to the first while it is "
                                       "not met",
                                       AskedAtStart(goal), keyOf(earlier - goals.begin()), EnumName(goal.kind)));
                }
            }
        }
    }

    /// Where the steles that are found go. Each goes to the first stele goal whose count is above 0, whatever its
    /// type, and every cover is swept away as soon as the first stele goal stands at 0 or less. So a first goal above 0
    /// takes the finds until it is met; one met as the stage starts lets a single stele be found, for the next goal.
    struct SteleFinds {
        int steles = 0;                    ///< On the board.
        std::optional<std::size_t> first;  ///< The slot of the first stele goal.
        std::optional<std::size_t> taker;  ///< Where the first goal is met at the start: the goal that takes the find.
    };

    SteleFinds FollowSteleFinds(const std::vector<MissionInfo>& goals) const {
        SteleFinds finds{CountSteles(m_stage)};
        for (std::size_t slot = 0; slot < goals.size(); ++slot) {
            if (goals[slot].kind != MissionKind::Stele) continue;
            if (!finds.first) {
                finds.first = slot;
            } else if (goals[*finds.first].count <= 0 && goals[slot].count > 0) {
                finds.taker = slot;
                break;
            }
        }
        return finds;
    }

    void RemarkOnSteleGoal(const std::string& key, std::size_t slot, int count, const SteleFinds& finds,
                           const auto& keyOf) {
        if (finds.steles == 0) {
            Remark(AtStart::Open, key, kNoCell, "the stage has no stele, so this goal can never be met");
        } else if (slot == finds.first) {
            if (count > finds.steles) {
                Remark(AtStart::Open, key, kNoCell,
                       fmt::format("it asks for {} steles and the stage has {}, so it can never be met", count,
                                   finds.steles));
            }
        } else if (!finds.taker) {
            Remark(AtStart::Open, key, kNoCell,
                   "each stele found goes to the first stele goal while it is not met, and then the covers all go, "
                   "so this one can never be met");
        } else if (slot == finds.taker) {
            if (count > 1) {
                Remark(AtStart::Open, key, kNoCell,
                       fmt::format("the first stele goal is met as the stage starts, so the first stele found goes "
                                   "to this one and then the covers all go: it asks for {} and can never be met",
                                   count));
            }
        } else {
            Remark(AtStart::Open, key, kNoCell,
                   fmt::format("the first stele goal is met as the stage starts, so the first stele found goes to {} "
                               "and then the covers all go: this one can never be met",
                               keyOf(*finds.taker)));
        }
    }

    std::string WhyMetAtStart(const MissionInfo& goal) const {
        if (!IsCountedFromBoard(m_stage, goal)) return fmt::format("it asks for {}", goal.count);
        if (goal.type == MissionType::Jam) return "no cell is left for jam to cover";
        if (goal.type == MissionType::OrderS) return "there is no time bomb on the board";
        return fmt::format("there is no {} on the board", EnumName(*BoardLayerOf(goal)));
    }

    bool HasLayer(PanelType type) const {
        return std::ranges::any_of(m_stage.panels, [type](const Pannels& cell) { return cell.Find(type); });
    }

    /// The set-up's shuffle comes first: a board that cannot get a move loses the stage, whatever its goals. Then the
    /// mission phase asks for the clear before it asks for the moves.
    void RemarkOnOpening() {
        const int empty = CountEmptyAtStart();
        if (empty > 0) {
            Remark(AtStart::Either, "items", kNoCell,
                   fmt::format("{} without a piece, filled as the stage starts, and what matches there counts for the "
                               "goals",
                               empty == 1 ? std::string("a cell starts") : fmt::format("{} cells start", empty)));
        }
        if (!HasPossibleMove(m_stage)) {
            return Remark(AtStart::Lost, "items", kNoCell,
                          "no swap could make a match on the board, so the shuffle fails and the stage is lost as it "
                          "starts");
        }
        if (!HasSureMove(m_stage)) {
            Remark(AtStart::Lost, "items", kNoCell,
                   "a swap can make a match only if chance gives pieces that the shuffle leaves alone the colours for "
                   "it; else the stage is lost as it starts");
        }
        if (!m_hasGoals) {
            return Remark(AtStart::Won, "missionInfo", kNoCell, "the stage has no goal, so it is won as it starts");
        }
        if (m_areGoalsMet) {
            return Remark(AtStart::Won, "missionInfo", kNoCell,
                          "every goal is met as the stage starts, so the stage is won as it starts");
        }
        if (m_stage.limit_Move == 0)
            Remark(AtStart::Lost, "limit_Move", kNoCell, "0, so the stage is lost as it starts");
        if (m_stage.TimeBomb_FirstCount <= 0 && std::ranges::count(m_stage.items, ItemType::TimeBomb) > 0) {
            Remark(AtStart::Open, "TimeBomb_FirstCount", kNoCell,
                   fmt::format("{}, so the time bombs on the board go off and the stage is lost at the first move",
                               m_stage.TimeBomb_FirstCount));
        }
    }

    /// Cells that could hold a piece but are given none. A cell without a floor is filled alike.
    int CountEmptyAtStart() const {
        int empty = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const bool hasRoom = std::ranges::none_of(m_stage.panels[cell].listinfo, [](const PanelData& layer) {
                return RoomFor(layer.paneltype) == PieceRoom::None;
            });
            empty += hasRoom && m_stage.items[cell] == ItemType::None;
        }
        return empty;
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
    StageReview m_review;
    std::vector<StageRemark> m_remarks;
    bool m_hasGoals = false;     ///< Among the four that count.
    bool m_areGoalsMet = false;  ///< Each of them as the stage starts.
};

}  // namespace

bool StageReview::Foretells(AtStart ending) const {
    return std::ranges::any_of(remarks, [ending](const StageRemark& remark) {
        return remark.foretells == ending || remark.foretells == AtStart::Either;
    });
}

StageReview ReviewStage(const Stage& stage, std::string_view file, const MysteryData& mystery,
                        const S_TreeData& trees) {
    return Validator(stage, file).Run(mystery, trees);
}

std::vector<std::string> FindStageFaults(const Stage& stage, std::string_view file, const MysteryData& mystery,
                                         const S_TreeData& trees) {
    return ReviewStage(stage, file, mystery, trees).faults;
}

void ValidateStage(const Stage& stage, std::string_view file, const MysteryData& mystery, const S_TreeData& trees) {
    const std::vector<std::string> faults = FindStageFaults(stage, file, mystery, trees);
    if (!faults.empty()) throw InvalidStage(fmt::format("{}", fmt::join(faults, "\n")));
}
