#include "playtest/StageAlterations.h"

#include <climits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "match/MatchTypes.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kCells = 81;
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

/// Lists whose length the engine takes for granted.
constexpr const char* kListKeys[] = {"panels",           "items",         "colors",
                                     "defaultSpawnLine", "foodSpawnLine", "defaultSpawnLineY",
                                     "appearColor",      "JewelTreeItem", "JewelTreeItemColor"};

/// Enumerators of the whole stage, and the table of each.
struct Setting {
    const char* key;
    EnumTable names;
};
const Setting kSettings[] = {{"Mystery_SettingType", NamesOf(MysterySettingType{})},
                             {"S_Tree_SettingType", NamesOf(S_TreeSettingType{})},
                             {"hintItemType", NamesOf(ItemType{})},
                             {"missionType", NamesOf(MissionType{})}};

bool IsFloor(const Json& layer) {
    const Json& type = layer.value("paneltype", Json());
    return type == "Default_Full" || type == "Default_Empty";
}

std::string NameOf(const Json& layer) {
    const Json& type = layer.value("paneltype", Json());
    return type.is_string() ? type.get<std::string>() : type.dump();
}

/// A layer: its cell, and its place in the cell's list.
struct Place {
    int cell;
    std::size_t index;
};

/// Makes one change to one stage file.
class Alterer {
public:
    Alterer(Json& stage, engine::Random& random, AlteredStage& altered)
        : m_stage(stage), m_random(random), m_altered(altered) {}

    void Alter() {
        const int family = m_random.Range(0, 100);
        if (family < 25) return DoubleLayer();
        if (family < 55) return SetNumber();
        if (family < 75) return RemoveKey();
        if (family < 90) return TakeColour();
        ChangeShape();
    }

private:
    bool Chance(int percent) { return m_random.Range(0, 100) < percent; }

    void Say(int cell, std::string change) {
        m_altered.cell = cell;
        m_altered.change = std::move(change);
    }

    std::int64_t Outlandish() { return m_random.Pick(kOutlandish); }

    Json& Layers(int cell) { return m_stage["panels"][cell]["listinfo"]; }
    Json& LayerAt(const Place& place) { return Layers(place.cell)[place.index]; }

    /// Every layer, or only those that are more than a floor or a hole.
    std::vector<Place> FindLayers(bool isFloorToo) {
        std::vector<Place> places;
        const Json& cells = m_stage["panels"];
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            const Json& layers = cells[cell].value("listinfo", Json::array());
            for (std::size_t i = 0; i < layers.size(); ++i) {
                if (isFloorToo || !IsFloor(layers[i])) places.push_back({cell, i});
            }
        }
        return places;
    }

    /// A layer of the kinds above floors now and then, so that the rarer kinds come up as often as floors do.
    Place PickLayer() {
        const std::vector<Place> uncommon = FindLayers(false);
        const std::vector<Place> all = FindLayers(true);
        return uncommon.empty() || Chance(20) ? m_random.Pick(all) : m_random.Pick(uncommon);
    }

    // Layers doubled

    void DoubleLayer() {
        // Each kind on the board is as likely as any other, so that one belt or warp counts as much as many floors.
        std::map<std::string, std::vector<Place>> kinds;
        for (const Place& place : FindLayers(true)) kinds[NameOf(LayerAt(place))].push_back(place);
        auto kind = kinds.begin();
        std::advance(kind, m_random.Range(0, static_cast<int>(kinds.size())));
        const Place place = m_random.Pick(kind->second);
        Json& layers = Layers(place.cell);
        layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(place.index) + 1, layers[place.index]);
        Say(place.cell, kind->first + " doubled");
    }

    // Numbers out of range

    void SetNumber() {
        const std::int64_t number = Outlandish();
        const int target = m_random.Range(0, 100);
        if (target < 40) {
            const Place place = PickLayer();
            const char* key = Chance(70) ? "defence" : "value";
            LayerAt(place)[key] = number;
            return Say(place.cell, fmt::format("{} {} set to {}", NameOf(LayerAt(place)), key, number));
        }
        Json& goals = m_stage["missionInfo"];
        if (target < 55 && !goals.empty()) {
            const int goal = m_random.Range(0, static_cast<int>(goals.size()));
            goals[goal]["count"] = number;
            return Say(-1, fmt::format("missionInfo[{}].count set to {}", goal, number));
        }
        const char* key = Chance(30) ? "limit_Move" : m_random.Pick(kNumberKeys);
        m_stage[key] = number;
        Say(-1, fmt::format("{} set to {}", key, number));
    }

    // Keys removed

    void RemoveKey() {
        const int target = m_random.Range(0, 100);
        if (target < 50) {
            std::vector<std::string> keys;
            for (const auto& [key, value] : m_stage.items()) keys.push_back(key);
            const std::string& key = m_random.Pick(keys);
            m_stage.erase(key);
            return Say(-1, key + " removed");
        }
        if (target < 75) {
            const Place place = PickLayer();
            Json& layer = LayerAt(place);
            const std::string name = NameOf(layer);
            if (Chance(10)) {
                m_stage["panels"][place.cell].erase("listinfo");
                return Say(place.cell, "listinfo removed");
            }
            std::vector<std::string> keys;
            for (const auto& [key, value] : layer.items()) keys.push_back(key);
            const std::string& key = m_random.Pick(keys);
            layer.erase(key);
            return Say(place.cell, fmt::format("{} of {} removed", key, name));
        }
        Json& goals = m_stage["missionInfo"];
        if (target < 90 && !goals.empty()) {
            const int goal = m_random.Range(0, static_cast<int>(goals.size()));
            constexpr const char* kKeys[] = {"type", "kind", "count"};
            const char* key = m_random.Pick(kKeys);
            goals[goal].erase(key);
            return Say(-1, fmt::format("missionInfo[{}].{} removed", goal, key));
        }
        RemoveBeltKey();
    }

    /// From the settings that a belt keeps as JSON in a text of its own.
    void RemoveBeltKey() {
        std::vector<Place> belts;
        for (const Place& place : FindLayers(false)) {
            if (LayerAt(place).value("paneltype", Json()) == "ConveyerBelt") belts.push_back(place);
        }
        if (belts.empty()) {
            m_stage.erase("colors");
            return Say(-1, "colors removed");
        }
        const Place place = m_random.Pick(belts);
        Json settings = Json::parse(LayerAt(place).value("addData", "{}"), nullptr, false);
        if (!settings.is_object() || settings.empty()) {
            LayerAt(place).erase("addData");
            return Say(place.cell, "addData of ConveyerBelt removed");
        }
        std::vector<std::string> keys;
        for (const auto& [key, value] : settings.items()) keys.push_back(key);
        const std::string& key = m_random.Pick(keys);
        settings.erase(key);
        LayerAt(place)["addData"] = settings.dump();
        Say(place.cell, fmt::format("{} of the ConveyerBelt's settings removed", key));
    }

    // Colours taken away

    void TakeColour() {
        const int target = m_random.Range(0, 100);
        if (target < 35) return NarrowColours();
        Json& colours = m_stage["colors"];
        Json& pieces = m_stage["items"];
        std::vector<int> coloured;
        for (int cell = 0; cell < std::min<int>(std::ssize(colours), std::ssize(pieces)); ++cell) {
            if (colours[cell] != "None" && pieces[cell] != "None") coloured.push_back(cell);
        }
        if (target < 60 && !coloured.empty()) {
            const int cell = m_random.Pick(coloured);
            colours[cell] = "None";
            return Say(cell, fmt::format("colour of its {} set to None", pieces[cell].get<std::string>()));
        }
        if (target < 70) {
            for (Json& colour : colours) colour = "None";
            return Say(-1, "every entry of colors set to None");
        }
        if (target < 85) return ColourLayerOutOfPlay();
        const int gift = m_random.Range(0, 4);
        m_stage["JewelTreeItemColor"][gift] = "None";
        Say(-1, fmt::format("JewelTreeItemColor[{}] set to None", gift));
    }

    /// Leaves three colours in play, or fewer.
    void NarrowColours() {
        Json& inPlay = m_stage["appearColor"];
        std::vector<int> shown;
        for (int colour = 0; colour < std::ssize(inPlay); ++colour) {
            if (inPlay[colour] == true) shown.push_back(colour);
        }
        const int left = m_random.Range(0, std::min<int>(4, std::ssize(shown)));
        while (std::ssize(shown) > left) {
            const auto gone = shown.begin() + m_random.Range(0, static_cast<int>(shown.size()));
            inPlay[*gone] = false;
            shown.erase(gone);
        }
        Say(-1, fmt::format("appearColor left with {} colours", left));
    }

    /// Gives a cracker, a ring or else a piece a colour that is not in play, or None when all are.
    void ColourLayerOutOfPlay() {
        const Json& inPlay = m_stage["appearColor"];
        std::vector<int> absent;
        for (int colour = 0; colour < std::ssize(inPlay); ++colour) {
            if (inPlay[colour] == false) absent.push_back(colour + 1);
        }
        std::vector<Place> coloured;
        for (const Place& place : FindLayers(false)) {
            const Json& type = LayerAt(place).value("paneltype", Json());
            if (type == "Cracker" || type == "Ring") coloured.push_back(place);
        }
        const int colour = absent.empty() ? 0 : m_random.Pick(absent);
        const std::string name = EnumName(static_cast<ColorType>(colour));
        if (coloured.empty()) {
            const int cell = m_random.Range(0, kCells);
            m_stage["colors"][cell] = name;
            return Say(cell, fmt::format("colour set to {}", name));
        }
        const Place place = m_random.Pick(coloured);
        LayerAt(place)["defence"] = colour;
        Say(place.cell, fmt::format("{} colour set to {}", NameOf(LayerAt(place)), name));
    }

    // Enumerators and lengths

    void ChangeShape() {
        const int target = m_random.Range(0, 100);
        if (target < 20) {
            const int cell = m_random.Range(0, kCells);
            const std::string piece = AnyName(NamesOf(ItemType{}));
            m_stage["items"][cell] = piece;
            return Say(cell, "item set to " + piece);
        }
        if (target < 35) {
            const Place place = PickLayer();
            const std::string was = NameOf(LayerAt(place));
            const std::string kind = AnyName(NamesOf(PanelType{}));
            LayerAt(place)["paneltype"] = kind;
            return Say(place.cell, fmt::format("{} made {}", was, kind));
        }
        if (target < 50) {
            const int cell = m_random.Range(0, kCells);
            const std::string kind = AnyName(NamesOf(PanelType{}));
            Layers(cell).push_back(
                {{"paneltype", kind}, {"defence", Chance(50) ? -1 : 1}, {"value", m_random.Range(0, 3)}});
            return Say(cell, kind + " added");
        }
        if (target < 62) return ChangeGoals();
        if (target < 80) {
            const char* key = m_random.Pick(kListKeys);
            Json& list = m_stage[key];
            if (list.empty() || Chance(50)) {
                list.push_back(list.empty() ? Json() : list.back());
            } else {
                list.erase(list.end() - (Chance(80) ? 1 : static_cast<std::ptrdiff_t>(list.size())), list.end());
            }
            return Say(-1, fmt::format("{} has {} entries", key, list.size()));
        }
        if (target < 90) return ChangeDropDirections();
        const Setting& setting = m_random.Pick(kSettings);
        const std::string value = AnyName(setting.names);
        m_stage[setting.key] = value;
        Say(-1, fmt::format("{} set to {}", setting.key, value));
    }

    /// An enumerator's name, or now and then a number that has none.
    std::string AnyName(EnumTable names) {
        if (Chance(10)) return std::to_string(m_random.Range(-40, 120));
        return std::string(m_random.Pick(names).name);
    }

    void ChangeGoals() {
        Json& goals = m_stage["missionInfo"];
        if (goals.empty() || Chance(30)) {
            goals = Json::array();
            return Say(-1, "missionInfo emptied");
        }
        const int goal = m_random.Range(0, static_cast<int>(goals.size()));
        if (Chance(50)) {
            goals.push_back(goals[goal]);
            return Say(-1, fmt::format("missionInfo[{}] twice", goal));
        }
        const std::string kind = AnyName(NamesOf(MissionKind{}));
        goals[goal]["kind"] = kind;
        Say(-1, fmt::format("missionInfo[{}].kind set to {}", goal, kind));
    }

    void ChangeDropDirections() {
        if (!m_stage.contains("DropDirs") || std::ssize(m_stage["DropDirs"]) != kCells) {
            m_stage["isUseGravity"] = true;
            return Say(-1, "isUseGravity set without DropDirs");
        }
        Json& sides = m_stage["DropDirs"];
        const int cell = m_random.Range(0, kCells);
        const int change = m_random.Range(0, 3);
        if (change == 0) sides[cell] = Json::array();
        if (change == 1) sides[cell] = Json::array({"List"});
        if (change == 2) sides[cell].push_back(AnyName(NamesOf(DROP_DIR{})));
        Say(cell, fmt::format("DropDirs set to {}", sides[cell].dump()));
    }

    Json& m_stage;
    engine::Random& m_random;
    AlteredStage& m_altered;
};

}  // namespace

std::string AlteredStage::Describe() const {
    return cell < 0 ? fmt::format("stage {}: {}", stage, change)
                    : fmt::format("stage {} cell {}: {}", stage, cell, change);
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
        Alterer(json, random, stage).Alter();
        stage.text = json.dump();
    }
    return altered;
}

}  // namespace playtest
