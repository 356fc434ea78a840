#include "playtest/StageAlterations.h"

#include <algorithm>
#include <climits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "frame/data/DataManager.h"
#include "match/MatchTypes.h"
#include "match/StageRanges.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kCells = MatchDefine::kCellCount;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What a number is set to: nothing, nothing much, a little past what stages use, far past it, the ends of an int.
constexpr std::int64_t kOutlandish[] = {0, -1, -7, 8, 100, 1000, 1'000'000, INT_MAX, INT_MIN};

/// The whole numbers of a stage that no cell holds: stars, spawn rules, the timing of time bombs and ice cream.
constexpr const char* kNumberKeys[] = {
    "scoreStar1",         "scoreStar2",         "scoreStar3",          "food_MaxExist",
    "food_Interval",      "food_SpawnCnt",      "Spiral_MinExist",     "Spiral_MaxExist",
    "Spiral_Interval",    "Spiral_SpawnCnt",    "Donut_MinExist",      "Donut_MaxExist",
    "Donut_Interval",     "Donut_SpawnCnt",     "TimeBomb_MinExist",   "TimeBomb_MaxExist",
    "TimeBomb_Interval",  "TimeBomb_SpawnCnt",  "TimeBomb_FirstCount", "Bear_MaxExist",
    "Bear_Interval",      "Bear_SpawnCnt",      "IceCream_Interval",   "IceCreamCreator_Interval",
    "Mystery_MinExist",   "Mystery_MaxExist",   "Mystery_Interval",    "Mystery_SpawnCnt",
    "Chameleon_MinExist", "Chameleon_MaxExist", "Chameleon_Interval",  "Chameleon_SpawnCnt",
    "Key_MinExist",       "Key_MaxExist",       "Key_Interval",        "Key_SpawnCnt"};

/// Steps to the cells around one, in the same row or the next.
constexpr int kNearby[] = {-10, -9, -8, -1, 1, 8, 9, 10};

/// Lists whose length the engine takes for granted.
constexpr const char* kListKeys[] = {
    "panels",        "items",         "colors",      "focus",       "DropDirs",      "defaultSpawnLine",
    "foodSpawnLine", "KeySpawnLineY", "appearColor", "missionInfo", "JewelTreeItem", "JewelTreeItemColor"};

/// Enumerators of the whole stage, and the table of each.
struct Setting {
    const char* key;
    EnumTable names;
};
const Setting kSettings[] = {{"Mystery_SettingType", NamesOf(MysterySettingType{})},
                             {"S_Tree_SettingType", NamesOf(S_TreeSettingType{})},
                             {"hintItemType", NamesOf(ItemType{})},
                             {"missionType", NamesOf(MissionType{})}};

/// A name as it stands, anything else as JSON.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string NameOf(const Json& layer) {
    const auto type = layer.find("paneltype");
    return type == layer.end() ? "a layer without paneltype" : TextOf(*type);
}

bool IsFloor(const Json& layer) {
    const std::string name = NameOf(layer);
    return name == "Default_Full" || name == "Default_Empty";
}

/// What may stand on a hole, at the edge of the cell.
constexpr const char* kEdgeMarkers[] = {"JellyBearStart", "FoodArrive", "Warp_Out", "Warp_In", "ConveyerBelt"};

std::string AnyKey(const Json& object, engine::Random& random) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return random.Pick(keys);
}

/// A layer: its cell, and its place in the cell's list.
struct Place {
    int cell;
    int index;
};

/// Makes one change to a stage file, working only with what an earlier change has left of it.
class Alterer {
public:
    Alterer(Json& stage, engine::Random& random, AlteredStage& altered)
        : m_stage(stage), m_random(random), m_altered(altered) {}

    void Alter() {
        // A change that finds nothing to work on, such as a belt on a stage without, or that leaves the file as it
        // was, gives way to another.
        const Json before = m_stage;
        for (bool isDone = false; !isDone;) {
            const int family = m_random.Range(0, 112);
            isDone = family < 25    ? DoubleLayer()
                     : family < 55  ? SetNumber()
                     : family < 75  ? RemoveKey()
                     : family < 90  ? TakeColour()
                     : family < 100 ? ChangeShape()
                                    : PushToTheLimits();
            if (isDone && m_stage == before) {
                m_altered.changes.pop_back();
                isDone = false;
            }
        }
    }

private:
    bool Chance(int percent) { return m_random.Range(0, 100) < percent; }

    bool Say(int cell, std::string change) {
        m_altered.changes.push_back({cell, std::move(change)});
        return true;
    }

    /// The stage's list of that key; null when it has none.
    Json* List(const char* key) {
        const auto list = m_stage.find(key);
        return list != m_stage.end() && list->is_array() && !list->empty() ? &*list : nullptr;
    }

    /// A random entry of the list, and its index.
    std::pair<Json*, int> AnyEntry(const char* key) {
        Json* list = List(key);
        if (!list) return {nullptr, -1};
        const int index = m_random.Range(0, static_cast<int>(list->size()));
        return {&(*list)[index], index};
    }

    /// The layers of the cell; null when it has no such list.
    Json* Layers(int cell) {
        Json* cells = List("panels");
        if (!cells || cell >= std::ssize(*cells) || !(*cells)[cell].is_object()) return nullptr;
        const auto layers = (*cells)[cell].find("listinfo");
        return layers != (*cells)[cell].end() && layers->is_array() ? &*layers : nullptr;
    }
    Json& LayerAt(const Place& place) { return (*Layers(place.cell))[place.index]; }

    /// Every layer, or only those that are more than a floor or a hole.
    std::vector<Place> FindLayers(bool isFloorToo) {
        std::vector<Place> places;
        for (int cell = 0; cell < kCells; ++cell) {
            const Json* layers = Layers(cell);
            for (int i = 0; layers && i < std::ssize(*layers); ++i) {
                const Json& layer = (*layers)[i];
                if (layer.is_object() && (isFloorToo || !IsFloor(layer))) places.push_back({cell, i});
            }
        }
        return places;
    }

    /// Mostly a layer of the kinds above floors, which are far fewer.
    std::optional<Place> PickLayer() {
        std::vector<Place> places = FindLayers(false);
        if (places.empty() || Chance(20)) places = FindLayers(true);
        if (places.empty()) return std::nullopt;
        return m_random.Pick(places);
    }

    // Layers doubled

    bool DoubleLayer() {
        if (Chance(15)) return AddWarps();
        if (Chance(20)) return PutOffBoard();
        // Each kind on the board is as likely as any other, so that one belt or warp counts as much as many floors.
        std::map<std::string, std::vector<Place>> kinds;
        for (const Place& place : FindLayers(true)) kinds[NameOf(LayerAt(place))].push_back(place);
        if (kinds.empty()) return false;
        auto kind = kinds.begin();
        std::advance(kind, m_random.Range(0, static_cast<int>(kinds.size())));
        const Place place = m_random.Pick(kind->second);
        if (Chance(30)) return CopyLayer(place);
        Json& layers = *Layers(place.cell);
        const Json copy = layers[place.index];
        layers.insert(layers.begin() + place.index + 1, copy);
        return Say(place.cell, kind->first + " doubled");
    }

    /// Onto another cell, near or far, above or below what it holds: a warp end that pairs, a belt that crosses one.
    bool CopyLayer(const Place& from) {
        const Json layer = LayerAt(from);
        const int cell =
            Chance(50) ? m_random.Range(0, kCells) : std::clamp(from.cell + m_random.Pick(kNearby), 0, kCells - 1);
        Json* layers = Layers(cell);
        if (!layers) return false;
        const int index = m_random.Range(0, static_cast<int>(layers->size()) + 1);
        layers->insert(layers->begin() + index, layer);
        return Say(cell, fmt::format("{} of cell {} added as layer {}", NameOf(layer), from.cell, index));
    }

    /// A pair of warp ends, the exit often straight above the entrance and now and then behind an exit that has no
    /// entrance: a way for pieces to fall in a circle.
    bool AddWarps() {
        const int exit = m_random.Range(0, kCells);
        const int below = exit + MatchDefine::MaxX * m_random.Range(1, MatchDefine::MaxY - exit / MatchDefine::MaxX);
        const int entrance = Chance(60) && below < kCells ? below : m_random.Range(0, kCells);
        Json* exitLayers = Layers(exit);
        Json* entranceLayers = Layers(entrance);
        if (!exitLayers || !entranceLayers || exit == entrance) return false;
        const int pair = m_random.Range(1, 20);
        const auto warp = [](const char* end, int value) {
            return Json{{"paneltype", end}, {"defence", -1}, {"value", value}};
        };
        exitLayers->push_back(warp("Warp_Out", pair));
        entranceLayers->push_back(warp("Warp_In", pair));
        std::string lone;
        if (Chance(50)) {
            exitLayers->insert(exitLayers->begin(), warp("Warp_Out", pair + 20));
            lone = fmt::format(", behind a Warp_Out {} of no pair", pair + 20);
        }
        Say(exit, fmt::format("Warp_Out {} added{}", pair, lone));
        return Say(entrance, fmt::format("Warp_In {} added", pair));
    }

    // Numbers out of range

    bool SetNumber() {
        const std::int64_t number = m_random.Pick(kOutlandish);
        const int target = m_random.Range(0, 100);
        if (target < 40) {
            const std::optional<Place> place = PickLayer();
            if (!place) return false;
            const char* key = Chance(70) ? "defence" : "value";
            LayerAt(*place)[key] = number;
            return Say(place->cell, fmt::format("{} {} set to {}", NameOf(LayerAt(*place)), key, number));
        }
        if (target < 55) {
            const auto [goal, index] = AnyEntry("missionInfo");
            if (!goal || !goal->is_object()) return false;
            (*goal)["count"] = number;
            return Say(-1, fmt::format("missionInfo[{}].count set to {}", index, number));
        }
        const char* key = Chance(30) ? "limit_Move" : m_random.Pick(kNumberKeys);
        m_stage[key] = number;
        return Say(-1, fmt::format("{} set to {}", key, number));
    }

    // Keys removed

    bool RemoveKey() {
        const int target = m_random.Range(0, 100);
        if (target < 50) {
            if (m_stage.empty()) return false;
            const std::string key = AnyKey(m_stage, m_random);
            m_stage.erase(key);
            return Say(-1, key + " removed");
        }
        if (target < 75) {
            const std::optional<Place> place = PickLayer();
            if (!place) return false;
            if (Chance(10)) {
                (*List("panels"))[place->cell].erase("listinfo");
                return Say(place->cell, "listinfo removed");
            }
            Json& layer = LayerAt(*place);
            const std::string name = NameOf(layer);
            if (layer.empty()) return false;
            const std::string key = AnyKey(layer, m_random);
            layer.erase(key);
            return Say(place->cell, fmt::format("{} of {} removed", key, name));
        }
        if (target < 90) {
            const auto [goal, index] = AnyEntry("missionInfo");
            if (!goal || !goal->is_object() || goal->empty()) return false;
            const std::string key = AnyKey(*goal, m_random);
            goal->erase(key);
            return Say(-1, fmt::format("missionInfo[{}].{} removed", index, key));
        }
        return RemoveBeltKey();
    }

    /// From the settings that a belt keeps as JSON in a text of its own.
    bool RemoveBeltKey() {
        std::vector<Place> belts;
        for (const Place& place : FindLayers(false)) {
            if (NameOf(LayerAt(place)) == "ConveyerBelt") belts.push_back(place);
        }
        if (belts.empty()) return false;
        const Place place = m_random.Pick(belts);
        Json& belt = LayerAt(place);
        Json settings = Json::parse(belt.value("addData", ""), nullptr, false);
        if (!settings.is_object() || settings.empty()) return false;
        const std::string key = AnyKey(settings, m_random);
        settings.erase(key);
        belt["addData"] = settings.dump();
        return Say(place.cell, fmt::format("{} of the ConveyerBelt's settings removed", key));
    }

    // Colours taken away

    bool TakeColour() {
        const int target = m_random.Range(0, 100);
        if (target < 30) return NarrowColours();
        Json* colours = List("colors");
        Json* pieces = List("items");
        if (target < 50) {
            if (!colours || !pieces) return false;
            std::vector<int> coloured;
            for (int cell = 0; cell < std::min(std::ssize(*colours), std::ssize(*pieces)); ++cell) {
                if ((*colours)[cell] != "None" && (*pieces)[cell] != "None") coloured.push_back(cell);
            }
            if (coloured.empty()) return false;
            const int cell = m_random.Pick(coloured);
            (*colours)[cell] = "None";
            return Say(cell, fmt::format("colour of its {} set to None", TextOf((*pieces)[cell])));
        }
        if (target < 58) {
            if (!colours) return false;
            for (Json& colour : *colours) colour = "None";
            return Say(-1, "every entry of colors set to None");
        }
        if (target < 85) return ColourOutOfPlay();
        const auto [colour, index] = AnyEntry("JewelTreeItemColor");
        if (!colour) return false;
        *colour = "None";
        return Say(-1, fmt::format("JewelTreeItemColor[{}] set to None", index));
    }

    /// Leaves three colours in play, or fewer.
    bool NarrowColours() {
        Json* inPlay = List("appearColor");
        if (!inPlay) return false;
        std::vector<int> shown;
        for (int colour = 0; colour < std::ssize(*inPlay); ++colour) {
            if ((*inPlay)[colour] == true) shown.push_back(colour);
        }
        const int left = m_random.Range(0, std::min(4, static_cast<int>(shown.size())));
        while (std::ssize(shown) > left) {
            const auto gone = shown.begin() + m_random.Range(0, static_cast<int>(shown.size()));
            (*inPlay)[*gone] = false;
            shown.erase(gone);
        }
        return Say(-1, fmt::format("appearColor left with {} colours", left));
    }

    /// Gives a cracker or a ring no colour, or one that is not in play; or else a piece.
    bool ColourOutOfPlay() {
        std::vector<int> absent;
        for (int colour = 1; const Json* inPlay = List("appearColor"); ++colour) {
            if (colour > std::ssize(*inPlay)) break;
            if ((*inPlay)[colour - 1] == false) absent.push_back(colour);
        }
        const int colour = absent.empty() || Chance(50) ? 0 : m_random.Pick(absent);
        const std::string name = EnumName(static_cast<ColorType>(colour));
        std::vector<Place> coloured;
        for (const Place& place : FindLayers(false)) {
            const std::string kind = NameOf(LayerAt(place));
            if (kind == "Cracker" || kind == "Ring") coloured.push_back(place);
        }
        if (!coloured.empty() && Chance(70)) {
            const Place place = m_random.Pick(coloured);
            LayerAt(place)["defence"] = colour;
            return Say(place.cell, fmt::format("{} colour set to {}", NameOf(LayerAt(place)), name));
        }
        const auto [piece, cell] = AnyEntry("colors");
        if (!piece) return false;
        *piece = name;
        return Say(cell, fmt::format("colour set to {}", name));
    }

    // Enumerators and lengths

    bool ChangeShape() {
        const int target = m_random.Range(0, 100);
        if (target < 20) {
            const auto [piece, cell] = AnyEntry("items");
            if (!piece) return false;
            *piece = AnyName(NamesOf(ItemType{}));
            return Say(cell, "item set to " + piece->get<std::string>());
        }
        if (target < 35) {
            const std::optional<Place> place = PickLayer();
            if (!place) return false;
            const std::string was = NameOf(LayerAt(*place));
            const std::string kind = AnyName(NamesOf(PanelType{}));
            LayerAt(*place)["paneltype"] = kind;
            return Say(place->cell, fmt::format("{} made {}", was, kind));
        }
        if (target < 45) {
            const int cell = m_random.Range(0, kCells);
            Json* layers = Layers(cell);
            if (!layers) return false;
            const std::string kind = AnyName(NamesOf(PanelType{}));
            layers->push_back({{"paneltype", kind}, {"defence", Chance(50) ? -1 : 1}, {"value", m_random.Range(0, 3)}});
            return Say(cell, kind + " added");
        }
        if (target < 60) return ChangeGoals();
        if (target < 80) return ChangeLength();
        if (target < 90) return ChangeDropDirections();
        const Setting& setting = m_random.Pick(kSettings);
        const std::string value = AnyName(setting.names);
        m_stage[setting.key] = value;
        return Say(-1, fmt::format("{} set to {}", setting.key, value));
    }

    /// A piece or a layer where the board has no floor: on a hole, or on a cell that has no layer at all.
    bool PutOffBoard() {
        const auto isHole = [](const Json& layer) {
            const std::string name = NameOf(layer);
            return name == "Default_Empty" || name == "Creator_Empty";
        };
        std::vector<int> holes;
        for (int cell = 0; cell < kCells; ++cell) {
            const Json* layers = Layers(cell);
            if (layers && std::ranges::any_of(*layers, isHole) &&
                std::ranges::none_of(*layers, [](const Json& layer) { return NameOf(layer) == "Default_Full"; })) {
                holes.push_back(cell);
            }
        }
        const int cell = holes.empty() || Chance(30) ? m_random.Range(0, kCells) : m_random.Pick(holes);
        Json* layers = Layers(cell);
        if (!layers) return false;
        const bool isOnHole = std::ranges::find(holes, cell) != holes.end();
        std::string change = isOnHole ? "on its hole" : "with no layer left";
        if (!isOnHole) layers->clear();
        const int what = m_random.Range(0, 100);
        if (what < 35) {
            // Markers may stand there; a belt's settings are left to the defaults.
            const char* marker = m_random.Pick(kEdgeMarkers);
            layers->push_back({{"paneltype", marker}, {"defence", -1}, {"value", m_random.Range(0, 3)}});
            change += fmt::format(", {} added", marker);
        } else if (what < 65) {
            const std::string kind = AnyName(NamesOf(PanelType{}));
            layers->push_back({{"paneltype", kind}, {"defence", m_random.Range(-1, 4)}, {"value", 0}});
            change += fmt::format(", {} added", kind);
        }
        if (what >= 65 || Chance(30)) {
            Json* pieces = List("items");
            Json* colours = List("colors");
            if (!pieces || cell >= std::ssize(*pieces)) return false;
            (*pieces)[cell] = AnyName(NamesOf(ItemType{}));
            if (colours && cell < std::ssize(*colours)) (*colours)[cell] = "Rnd";
            change += fmt::format(", a {} piece put there", (*pieces)[cell].get<std::string>());
        }
        return Say(cell, change);
    }

    /// An enumerator's name, or now and then a number that has none.
    std::string AnyName(EnumTable names) {
        if (Chance(10)) return std::to_string(m_random.Range(-40, 120));
        return std::string(m_random.Pick(names).name);
    }

    bool ChangeGoals() {
        const auto [goal, index] = AnyEntry("missionInfo");
        if (!goal || Chance(30)) {
            m_stage["missionInfo"] = Json::array();
            return Say(-1, "missionInfo emptied");
        }
        if (Chance(50)) {
            const Json copy = *goal;
            m_stage["missionInfo"].push_back(copy);
            return Say(-1, fmt::format("missionInfo[{}] twice", index));
        }
        if (!goal->is_object()) return false;
        const std::string kind = AnyName(NamesOf(MissionKind{}));
        (*goal)["kind"] = kind;
        return Say(-1, fmt::format("missionInfo[{}].kind set to {}", index, kind));
    }

    /// One entry more, one less, or none at all.
    bool ChangeLength() {
        const char* key = m_random.Pick(kListKeys);
        Json* list = List(key);
        if (!list) return false;
        if (Chance(50)) {
            list->push_back(Json(list->back()));
        } else if (Chance(80)) {
            list->erase(list->end() - 1);
        } else {
            list->clear();
        }
        return Say(-1, fmt::format("{} has {} entries", key, list->size()));
    }

    bool ChangeDropDirections() {
        Json* sides = List("DropDirs");
        if (!sides) {
            m_stage["isUseGravity"] = true;
            return Say(-1, "isUseGravity set without DropDirs");
        }
        const int cell = m_random.Range(0, static_cast<int>(sides->size()));
        const int change = m_random.Range(0, 3);
        if (change == 0) (*sides)[cell] = Json::array();
        if (change == 1) (*sides)[cell] = Json::array({"List"});
        if (change == 2) (*sides)[cell] = Json::array({AnyName(NamesOf(DROP_DIR{}))});
        return Say(cell, fmt::format("DropDirs set to {}", (*sides)[cell].dump()));
    }

    // What may come or be spent within one move, pushed to the check's limits and past them

    bool PushToTheLimits() {
        const int target = m_random.Range(0, 100);
        if (target < 30) return RepeatFoodGoal();
        if (target < 75) return OpenFamily();
        return WinAtOnce();
    }

    /// About the check's limit, at it, just past it, or far past it.
    std::int64_t Around(std::int64_t limit) {
        const std::int64_t values[] = {0, 1, limit - 1, limit, limit + 1, 81, 1000, INT_MAX};
        return m_random.Pick(values);
    }

    /// A food goal once more, or twice, with a budget a move and a cap far above what the goals ask for.
    bool RepeatFoodGoal() {
        constexpr const char* kDishes[] = {"StrawberryCake", "ChocolatePiece", "MintCake",
                                           "Parfait",        "WhiteCake",      "Hamburger"};
        Json* goals = List("missionInfo");
        Json goal{{"type", "Food"}, {"kind", m_random.Pick(kDishes)}, {"count", m_random.Range(1, 4)}};
        if (goals) {
            for (const Json& other : *goals) {
                if (other.is_object() && other.value("type", Json()) == "Food") goal = other;
            }
        } else {
            m_stage["missionInfo"] = Json::array();
            goals = &m_stage["missionInfo"];
        }
        const int copies = m_random.Range(1, 3);
        for (int copy = 0; copy < copies; ++copy) goals->push_back(goal);
        m_stage["isFoodMission"] = true;
        m_stage["foodSpawnLine"] = Json::array();
        for (int column = 0; column < MatchDefine::MaxX; ++column) m_stage["foodSpawnLine"].push_back(true);
        const std::int64_t perMove = Around(kMostFoodAMove), most = m_random.Pick(kOutlandish);
        m_stage["food_SpawnCnt"] = perMove;
        m_stage["food_MaxExist"] = most;
        m_stage["food_Interval"] = 0;
        // An exit at the foot of a column, unless the stage has one.
        std::string exit;
        if (FindLayersNamed("FoodArrive").empty()) {
            const int cell = kCells - MatchDefine::MaxX + m_random.Range(0, MatchDefine::MaxX);
            if (Json* layers = Layers(cell)) {
                layers->push_back({{"paneltype", "FoodArrive"}, {"defence", -1}, {"value", 0}});
                exit = fmt::format(", a FoodArrive added on cell {}", cell);
            }
        }
        return Say(-1, fmt::format("{} goal of {} {} added {} times, food_SpawnCnt {}, food_MaxExist {}{}",
                                   TextOf(goal.value("type", Json())), TextOf(goal.value("kind", Json())),
                                   TextOf(goal.value("count", Json())), copies, perMove, most, exit));
    }

    std::vector<Place> FindLayersNamed(std::string_view name) {
        std::vector<Place> places;
        for (const Place& place : FindLayers(false)) {
            if (NameOf(LayerAt(place)) == name) places.push_back(place);
        }
        return places;
    }

    /// Every spawn line of a family on, and its numbers at their ends: mystery pieces mostly special ones.
    bool OpenFamily() {
        constexpr const char* kFamilies[] = {"Spiral", "Donut", "TimeBomb", "Mystery", "Chameleon", "Key", "Bear"};
        const std::string family = m_random.Pick(kFamilies);
        if (family == "Bear") {
            m_stage["Bear_MaxExist"] = m_random.Pick(kOutlandish);
            m_stage["Bear_SpawnCnt"] = m_random.Pick(kOutlandish);
            m_stage["Bear_Interval"] = m_random.Pick(kOutlandish);
            return Say(
                -1, fmt::format("Bear_MaxExist {}, Bear_SpawnCnt {}, Bear_Interval {}", m_stage["Bear_MaxExist"].dump(),
                                m_stage["Bear_SpawnCnt"].dump(), m_stage["Bear_Interval"].dump()));
        }
        for (const char* axis : {"SpawnLine", "SpawnLineY"}) {
            Json& line = m_stage[family + axis] = Json::array();
            for (int i = 0; i < MatchDefine::MaxX; ++i) line.push_back(true);
        }
        const bool isMystery = family == "Mystery";
        const std::int64_t least = isMystery ? Around(kMostMysteryMinimum) : m_random.Pick(kOutlandish);
        const std::int64_t perMove = isMystery ? Around(kMostMysteriesAMove) : m_random.Pick(kOutlandish);
        const std::int64_t most = Chance(50) ? 81 : m_random.Pick(kOutlandish);
        const std::int64_t interval = Chance(70) ? 0 : m_random.Pick(kOutlandish);
        m_stage[family + "_MinExist"] = least;
        m_stage[family + "_MaxExist"] = most;
        m_stage[family + "_SpawnCnt"] = perMove;
        m_stage[family + "_Interval"] = interval;
        std::string setting;
        if (isMystery) {
            setting = Chance(60) ? "Mystery_Special" : AnyName(NamesOf(MysterySettingType{}));
            m_stage["Mystery_SettingType"] = setting;
            setting = ", " + setting;
        }
        return Say(-1, fmt::format("every {0} spawn line on, {0}_MinExist {1}, _MaxExist {2}, _SpawnCnt {3}, "
                                   "_Interval {4}{5}",
                                   family, least, most, perMove, interval, setting));
    }

    /// No goal left to meet, and many moves to spend in bonus time.
    bool WinAtOnce() {
        const std::int64_t moves =
            Chance(30) ? m_random.Range(100, static_cast<int>(kMoves.most) + 1) : Around(kMoves.most);
        m_stage["limit_Move"] = moves;
        if (Chance(50)) {
            m_stage["missionInfo"] = Json::array();
            return Say(-1, fmt::format("missionInfo emptied and limit_Move set to {}", moves));
        }
        Json* goals = List("missionInfo");
        for (int i = 0; goals && i < std::ssize(*goals); ++i) {
            if ((*goals)[i].is_object()) (*goals)[i]["count"] = 0;
        }
        return Say(-1, fmt::format("every goal's count set to 0 and limit_Move set to {}", moves));
    }

    Json& m_stage;
    engine::Random& m_random;
    AlteredStage& m_altered;
};

}  // namespace

std::string AlteredStage::Describe() const {
    std::string text = fmt::format("stage {}", stage);
    for (const Change& change : changes) {
        text += &change == &changes.front() ? change.cell < 0 ? ": " : " " : "; ";
        text += change.cell < 0 ? change.what : fmt::format("cell {}: {}", change.cell, change.what);
    }
    return text;
}

std::vector<std::string> ShippedStageFiles() {
    std::vector<std::string> files;
    while (std::optional<std::string> text =
               DataManager::ReadZippedText(DataManager::StageResource(static_cast<int>(files.size()) + 1))) {
        files.push_back(*std::move(text));
    }
    return files;
}

std::vector<AlteredStage> AlterStages(const std::vector<std::string>& shipped, std::uint64_t seed, int count) {
    std::vector<AlteredStage> altered;
    const std::uint64_t start = engine::Random(seed).Next();
    for (int file = 0; file < count && !shipped.empty(); ++file) {
        engine::Random random(start + file);
        AlteredStage& stage = altered.emplace_back();
        stage.stage = random.Range(1, static_cast<int>(shipped.size()) + 1);
        std::string_view text = shipped[stage.stage - 1];
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        Json json = Json::parse(text);
        // Mostly one change, so that a fault points at it; now and then two or three that do harm only together.
        const int changes = random.Range(0, 100) < 80 ? 1 : random.Range(2, 4);
        for (int change = 0; change < changes; ++change) Alterer(json, random, stage).Alter();
        stage.text = json.dump();
    }
    return altered;
}

}  // namespace playtest
