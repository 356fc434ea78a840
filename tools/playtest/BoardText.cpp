/*
 * Translates between rows of text and boards, in both directions. StageFromRows splits each row at
 * its spaces and has ReadCell fill one cell's piece, layers and sides in a stage that starts as
 * all holes. BoardAsRows goes the other way from the running match, but writes no layer values,
 * belts or sides, so its rows do not carry everything that can be read.
 */
#include "playtest/BoardText.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <strings.h>

#include "frame/data/Json.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/StageRanges.h"
#include "match/pieces/Item.h"

namespace playtest {
namespace {

// Each from the enumerator 1 on.
constexpr std::string_view kColorLetters = "RYGBPO?";
// The position gives the enumerator: "-" is at index 1 and so stands for the item type with value
// 2.
constexpr std::string_view kKindMarks = "f-|x*@";
// From the enumerator 0 on.
constexpr std::string_view kSideLetters = "UDLR!";

// The letter must occur in `letters`: for a missing one, npos + 1 wraps round to 0. The patterns
// in ReadCell let only listed letters through.
template <class T>
T FromLetter(std::string_view letters, const std::string& letter) {
    return static_cast<T>(letters.find(letter) + 1);
}

/// Reads the layer at the front of `text` and takes it off.
PanelData TakeLayer(std::string& text) {
    // The groups are the type, the defence, the belt's three words, the value and the rest. A type
    // holds no digits, so "+Bread2+Warp_In=3" splits into "Bread", "2" and the rest "+Warp_In=3".
    static const std::regex kLayer(R"(\+([A-Za-z_]+)(-?\d+)?(?:\((\w+),(\w+),(\w+)\))?(?:=(\d+))?(.*))");
    std::smatch part;
    if (!std::regex_match(text, part, kLayer)) throw std::invalid_argument("cannot read the layer " + text);

    const auto type = FromShortName<PanelType>(part[1]);
    // One hit, or none for a layer that takes no hits.
    const std::optional<Range> hits = HitsOf(type);
    // Without a number, a layer whose range starts at 2 gets 2, since 1 would lie outside it.
    const int defence = !hits || hits->Holds(1) ? 1 : hits->least;
    PanelData layer{type, part[2].matched ? std::stoi(part[2]) : defence, part[6].matched ? std::stoi(part[6]) : 0};
    if (part[3].matched) {
        layer.addData = json::Write(ConveyerBeltInfo{FromShortName<ConveyerBeltType>(part[3]),
                                                     FromShortName<ConveyerBeltDir>(part[4]),
                                                     FromShortName<ConveyerBeltDir>(part[5]), layer.value});
    }
    // Comes last because the parts of the match point into `text`, and changing it makes them
    // invalid.
    text = part[7].str();
    return layer;
}

void ReadCell(const std::string& text, Stage& stage, int index) {
    static const std::regex kCell(R"((?:([.#_])|([RYGBPO?])?(?:([-f|x*@])|:(\w+))?)(\+[^/]+)?(?:/([UDLR!]+))?)");
    enum { kNoPiece = 1, kColor, kMark, kKind, kLayers, kSides };
    std::smatch part;
    if (!std::regex_match(text, part, kCell)) throw std::invalid_argument("cannot read the cell " + text);

    ItemType& piece = stage.items[index];
    // A colour alone means a plain piece. A mark or a name then replaces the type but leaves the
    // colour, so "R-" is a red piece of the type that "-" stands for.
    piece = part[kColor].matched ? ItemType::Normal : ItemType::None;
    if (part[kMark].matched) piece = FromLetter<ItemType>(kKindMarks, part[kMark]);
    if (part[kKind].matched) piece = FromShortName<ItemType>(part[kKind]);
    if (part[kColor].matched) stage.colors[index] = FromLetter<ColorType>(kColorLetters, part[kColor]);

    std::vector<PanelData>& layers = stage.panels[index].listinfo;
    // Each cell gets a ground layer first, even under a fixed block; the layers from the text go
    // on top of it.
    layers = {{part[kNoPiece] == "." ? PanelType::Default_Empty : PanelType::Default_Full, -1}};
    if (part[kNoPiece] == "#") layers.push_back({PanelType::Fixed_Block, -1});
    // Each call takes at least a plus sign and a name off the front, so the loop ends or throws.
    for (std::string rest = part[kLayers]; !rest.empty();) layers.push_back(TakeLayer(rest));

    if (!part[kSides].matched) return;
    // One cell with sides turns gravity on for the whole stage. The sides given replace the cell's
    // default instead of adding to it.
    stage.isUseGravity = true;
    stage.DropDirs[index].clear();
    for (char side : part[kSides].str())
        stage.DropDirs[index].push_back(static_cast<DROP_DIR>(kSideLetters.find(side)));
}

std::string PieceAsText(const Item& piece) {
    std::string text;
    if (piece.m_Color != ColorType::None) text += kColorLetters[static_cast<int>(piece.m_Color) - 1];
    if (piece.m_ItemType == ItemType::Normal) return text;
    if (piece.m_ItemType <= ItemType::Rainbow) return text + kKindMarks[static_cast<int>(piece.m_ItemType) - 1];
    return text + ":" + EnumName(piece.m_ItemType);
}

// A hole or a fixed block hides whatever else the cell holds, as the text has a single sign for
// either.
std::string CellAsText(const Board& cell) {
    if (cell.IsEmptyPanel()) return ".";
    if (cell.GetPanel(PanelType::Fixed_Block)) return "#";
    std::string text = cell.m_item ? PieceAsText(*cell.m_item) : "";
    for (const Panel* layer : cell.m_listPanel) {
        text += "+" + EnumName(layer->m_PanelType) + (layer->Defence > 1 ? std::to_string(layer->Defence) : "");
    }
    return text.empty() ? "_" : text;
}

}  // namespace

// A full match returns at once, so a name that also begins a longer one can still be reached.
// Otherwise exactly one entry must fit; none or several throw.
int ValueOfShortName(EnumTable table, const std::string& name) {
    std::vector<int> fitting;
    for (const EnumEntry& entry : table) {
        if (entry.name.size() < name.size() || strncasecmp(entry.name.data(), name.data(), name.size()) != 0) continue;
        if (entry.name.size() == name.size()) return entry.value;
        fitting.push_back(entry.value);
    }
    if (fitting.size() != 1) throw std::invalid_argument(fmt::format("{} names fit \"{}\"", fitting.size(), name));
    return fitting.front();
}

Stage StageFromRows(const Rows& rows) {
    Stage stage;
    stage.CreateGravity();
    stage.panels.assign(MatchDefine::kCellCount, {{{PanelType::Default_Empty, -1}}});
    stage.items.assign(MatchDefine::kCellCount, ItemType::None);
    for (int y = 0; y < std::ssize(rows); ++y) {
        std::istringstream row(rows[y]);
        std::string cell;
        for (int x = 0; row >> cell; ++x) {
            if (x >= MatchDefine::MaxX || y >= MatchDefine::MaxY) throw std::invalid_argument("the board is too large");
            ReadCell(cell, stage, x + MatchDefine::MaxX * y);
        }
    }
    // The holes below an upward flow must not point back at it.
    for (int index = MatchDefine::MaxX * static_cast<int>(rows.size()); index < MatchDefine::kCellCount; ++index) {
        // Looks at the cell above. As the indices rise, a hole changed here passes the direction
        // on to the one below it, down to the last row.
        if (index >= MatchDefine::MaxX && std::ranges::count(stage.DropDirs[index - MatchDefine::MaxX], DROP_DIR::D)) {
            stage.DropDirs[index] = {DROP_DIR::D};
        }
    }
    // Must wait until here, because ReadCell and the loop above both index into the list.
    if (!stage.isUseGravity) stage.DropDirs.clear();

    stage.appearColor.assign(MatchDefine::MaxColor, true);
    stage.defaultSpawnLine.assign(MatchDefine::MaxX, true);
    stage.limit_Move = 30;
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 2000;
    stage.scoreStar3 = 3000;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Orange, 999}};
    return stage;
}

Rows BoardAsRows() {
    const MatchManager& match = *MatchManager::Instance();
    Point end;
    // `end` lies one past the last cell that is not a hole, in each direction: with such cells at
    // (2, 0) and (0, 4) it becomes (3, 5). Holes inside that area are still written.
    for (const Board* cell : match.m_ListBoard) {
        if (!cell->IsEmptyPanel()) end = {std::max(end.x, cell->X() + 1), std::max(end.y, cell->Y() + 1)};
    }
    Rows rows(end.y);
    for (int y = 0; y < end.y; ++y) {
        for (int x = 0; x < end.x; ++x) rows[y] += (x > 0 ? " " : "") + CellAsText(*match.GetBoard(x, y));
    }
    return rows;
}

}  // namespace playtest
