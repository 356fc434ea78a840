/*
 * Ties the stage structures to the keys of their JSON text and fills in what a stage may leave
 * open. Each MapFields() hands the mapper its fields one by one under fixed keys, and a Stage
 * reaches its cells, layers and goals through the lists it maps. Nothing is checked here: lengths
 * and enumerators are taken as they come. CreateGravity() and ColorUncoloredPieces() then change
 * the stage in place, so they belong after the mapping, not before it.
 */
#include "match/Stage.h"

#include <algorithm>

#include "frame/data/Json.h"

void PanelData::MapFields(json::Mapper& map) {
    map("paneltype", paneltype);
    map("defence", defence);
    map("value", value);
    // Mapped as plain text; the belt settings inside it are JSON of their own, with the keys of
    // ConveyerBeltInfo.
    map("addData", addData);
}

const PanelData* Pannels::Find(PanelType type) const {
    // Searches from the front, which is the bottom of the cell, so the lowest of several layers of
    // one type is found. The pointer leads into `listinfo` and must not be kept across a change to
    // that list.
    const auto found = std::ranges::find(listinfo, type, &PanelData::paneltype);
    return found == listinfo.end() ? nullptr : &*found;
}

void Pannels::MapFields(json::Mapper& map) {
    map("listinfo", listinfo);
}

void ConveyerBeltInfo::MapFields(json::Mapper& map) {
    map("Type", Type);
    map("Dir_In", Dir_In);
    map("Dir_Out", Dir_Out);
    // The key is spelled like this in the data, so correcting it here alone would lose the value.
    map("WaropIndex", WaropIndex);
}

void MissionInfo::MapFields(json::Mapper& map) {
    map("type", type);
    map("kind", kind);
    map("count", count);
}

void Stage::CreateGravity() {
    // Each cell gets a list of its own with the single direction `U`. The entries are appended, so
    // the index matches the cell only if the list was empty before; a second call would double its
    // length.
    DropDirs.insert(DropDirs.end(), MatchDefine::kCellCount, {DROP_DIR::U});
}

void Stage::ColorUncoloredPieces() {
    const auto ask = [](ItemType type, ColorType& color) {
        // Only `None` is replaced, so a colour that the stage names is kept and a second call
        // changes nothing. Kinds without a colour stay at `None`.
        if (color == ColorType::None && IsColoured(type)) color = ColorType::Rnd;
    };
    // The lists may differ in length, so the walk ends with the shorter: 81 items with 3 colours
    // touch the first 3 cells only.
    for (std::size_t cell = 0; cell < items.size() && cell < colors.size(); ++cell) ask(items[cell], colors[cell]);
    // The gifts of the jewel tree follow the same rule, paired by index with their own list of
    // colours.
    for (std::size_t jewel = 0; jewel < JewelTreeItem.size() && jewel < JewelTreeItemColor.size(); ++jewel) {
        ask(JewelTreeItem[jewel], JewelTreeItemColor[jewel]);
    }
}

void Stage::MapFields(json::Mapper& map) {
    map("DropDirs", DropDirs);
    map("isUseGravity", isUseGravity);
    // The layers, pieces and colours of one cell share an index across these three lists, so they
    // have to be of equal length to describe a whole board.
    map("panels", panels);
    map("items", items);
    map("colors", colors);
    map("focus", focus);
    map("defaultSpawnLine", defaultSpawnLine);
    map("foodSpawnLine", foodSpawnLine);
    map("SpiralSpawnLine", SpiralSpawnLine);
    map("DonutSpawnLine", DonutSpawnLine);
    map("TimeBombSpawnLine", TimeBombSpawnLine);
    map("MysterySpawnLine", MysterySpawnLine);
    map("ChameleonSpawnLine", ChameleonSpawnLine);
    map("KeySpawnLine", KeySpawnLine);
    // The row lists use the column keys with a "Y" appended. `kSpawnLines` holds the same names,
    // so a key renamed here has to change there too.
    map("defaultSpawnLineY", defaultSpawnLineY);
    map("foodSpawnLineY", foodSpawnLineY);
    map("SpiralSpawnLineY", SpiralSpawnLineY);
    map("DonutSpawnLineY", DonutSpawnLineY);
    map("TimeBombSpawnLineY", TimeBombSpawnLineY);
    map("MysterySpawnLineY", MysterySpawnLineY);
    map("ChameleonSpawnLineY", ChameleonSpawnLineY);
    map("KeySpawnLineY", KeySpawnLineY);
    map("appearColor", appearColor);
    map("scoreStar1", scoreStar1);
    map("scoreStar2", scoreStar2);
    map("scoreStar3", scoreStar3);
    // Play counts this field down, so a stage mapped after some moves carries what is left and not
    // the limit it began with.
    map("limit_Move", limit_Move);
    map("missionType", missionType);
    map("isOrderNMission", isOrderNMission);
    map("isOrderSMission", isOrderSMission);
    map("isWaferMission", isWaferMission);
    map("isFoodMission", isFoodMission);
    map("isBearMission", isBearMission);
    map("isIceCreamMission", isIceCreamMission);
    map("isJamMission", isJamMission);
    map("missionInfo", missionInfo);
    map("food_MaxExist", food_MaxExist);
    map("food_Interval", food_Interval);
    map("food_SpawnCnt", food_SpawnCnt);
    map("Spiral_MinExist", Spiral_MinExist);
    map("Spiral_MaxExist", Spiral_MaxExist);
    map("Spiral_Interval", Spiral_Interval);
    map("Spiral_SpawnCnt", Spiral_SpawnCnt);
    map("Donut_MinExist", Donut_MinExist);
    map("Donut_MaxExist", Donut_MaxExist);
    map("Donut_Interval", Donut_Interval);
    map("Donut_SpawnCnt", Donut_SpawnCnt);
    map("TimeBomb_MinExist", TimeBomb_MinExist);
    map("TimeBomb_MaxExist", TimeBomb_MaxExist);
    map("TimeBomb_Interval", TimeBomb_Interval);
    map("TimeBomb_SpawnCnt", TimeBomb_SpawnCnt);
    map("TimeBomb_FirstCount", TimeBomb_FirstCount);
    map("Bear_MaxExist", Bear_MaxExist);
    map("Bear_Interval", Bear_Interval);
    map("Bear_SpawnCnt", Bear_SpawnCnt);
    map("IceCream_Interval", IceCream_Interval);
    map("IceCreamCreator_Interval", IceCreamCreator_Interval);
    map("Mystery_SettingType", Mystery_SettingType);
    map("Mystery_MinExist", Mystery_MinExist);
    map("Mystery_MaxExist", Mystery_MaxExist);
    map("Mystery_Interval", Mystery_Interval);
    map("Mystery_SpawnCnt", Mystery_SpawnCnt);
    map("Chameleon_MinExist", Chameleon_MinExist);
    map("Chameleon_MaxExist", Chameleon_MaxExist);
    map("Chameleon_Interval", Chameleon_Interval);
    map("Chameleon_SpawnCnt", Chameleon_SpawnCnt);
    map("Key_MinExist", Key_MinExist);
    map("Key_MaxExist", Key_MaxExist);
    map("Key_Interval", Key_Interval);
    map("Key_SpawnCnt", Key_SpawnCnt);
    map("S_Tree_SettingType", S_Tree_SettingType);
    // Entry i of this list takes its colour from entry i of the next one.
    map("JewelTreeItem", JewelTreeItem);
    map("JewelTreeItemColor", JewelTreeItemColor);
    map("difficultyType", difficultyType);
    map("serialKey", serialKey);
    map("hintItemType", hintItemType);
}
