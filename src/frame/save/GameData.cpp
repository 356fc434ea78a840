/*
 * Loads, checks and stores the saved game, and converts it to and from the cloud snapshot. Both
 * ways in, LoadData and FromSnapshot, pass through HoldToRanges before the values are used. Stage
 * records live in the tree and under their own keys; m_lastStored remembers what was last read or
 * written, so that Store can skip unchanged ones. Store fills the secure store, and SaveData also
 * flushes it.
 */
#include "frame/save/GameData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "frame/save/PlayerAssetManager.h"
#include "platform/Preferences.h"
#include "screens/map/AnimalManager.h"
#include "screens/map/StageItemManager.h"

namespace {

constexpr std::string_view kGameKey = "GameData";
constexpr int kMostStars = 3;  ///< Of a stage.

/// Whether the game of a snapshot has its four members, each an object that holds one of that member's fields at least:
/// a tree that is empty, or holds only keys that the game does not know, is no game.
bool HoldsAGame(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value. That is no object, so it fails
    // the next test like other wrong input.
    const nlohmann::json tree = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto game = tree.is_object() ? tree.find("gameData") : tree.end();
    if (game == tree.end() || !game->is_object()) return false;
    const auto holds = [&]<class Member>(std::string_view key, const Member& fresh) {
        const auto member = game->find(key);
        if (member == game->end() || !member->is_object()) return false;
        // The known field names come from writing out a fresh member, so a field added to its
        // MapFields counts here without a second list.
        const nlohmann::json fields = nlohmann::json::parse(json::Write(fresh));
        return std::ranges::any_of(fields.items(), [&](const auto& field) { return member->contains(field.key()); });
    };
    return holds("gameInfo", GameInfo{}) && holds("gameAsset", GameAsset{}) && holds("gameOption", GameOption{}) &&
           holds("gameAchivenment", GameAchivenment{});
}

void AtLeast(int& value, int least) {
    value = std::max(value, least);
}

void Within(int& value, int least, int most) {
    value = std::clamp(value, least, most);
}

// Stages count from 1, so 0 and negative numbers are no stages.
bool IsStage(int stage, int lastStage) {
    return stage >= 1 && stage <= lastStage;
}

void HoldToRanges(StageSaveData& record) {
    for (int* count : {&record.m_bestScore, &record.m_failCnt, &record.m_totalPlayCnt, &record.m_totalClearCnt,
                       &record.m_totalFailCnt}) {
        AtLeast(*count, 0);
    }
    Within(record.m_bestStartCnt, 0, kMostStars);
}

/// Counts and balances are not below 0, the bank not above its cap, and there are records only for stages that exist.
void HoldToRanges(GameData& game, int lastStage) {
    Within(game.gameInfo.currentStage, 1, lastStage + 1);  // The first stage not cleared, past the last when all are.

    GameAsset& assets = game.gameAsset;
    // The list holds pointers, so that the loop changes the members themselves and not copies.
    for (int* count : {&assets.MyGold, &assets.MyStar, &assets.ExchangesStar}) AtLeast(*count, 0);
    Within(assets.MyReservesGold, 0, PlayerAssetManager::RESERVES_COIN_MAX);
    for (int& count : assets.MyItemCnt) AtLeast(count, 0);
    for (int& state : assets.Animal) Within(state, AnimalManager::kNotMet, AnimalManager::kAnnounced);
    for (int& skins : assets.AnimalSkin) AtLeast(skins, 0);

    GameAchivenment& steps = game.gameAchivenment;
    for (int* step :
         {&steps.ClearStageIndex, &steps.StarIndex, &steps.ComboIndex, &steps.ClearPointIndex, &steps.BestScore}) {
        AtLeast(*step, 0);
    }

    // Records of stages that do not exist go first; the loop below then works on those that stay.
    std::erase_if(game.stageSaveDatas, [&](const auto& entry) { return !IsStage(entry.first, lastStage); });
    for (auto& entry : game.stageSaveDatas) HoldToRanges(entry.second);
}

}  // namespace

void GameAsset::SetItemCover(int idx, bool isCover) {
    if (idx >= 0 && idx < kBoosterKinds) CashItemCover[idx] = isCover;
}

std::optional<GameData> GameData::LoadData() {
    std::optional<GameData> data = LoadFromPlayerPrefs<GameData>(kGameKey);
    if (!data) {
        // The key exists but its text could not be read. The copy is made now, because the next
        // save would write a new game over it.
        if (SecurityPlayerPrefs::HasKey(kGameKey)) engine::App().Preferences().KeepCopy();
        return std::nullopt;
    }
    for (auto& [stage, record] : data->stageSaveDatas) {
        // The record under its own key wins, and the one inside the tree stands in when that is
        // missing or unreadable. The map's key then sets the stage number, whatever the record
        // holds.
        record = SSD_Load(stage).value_or(record);
        record.m_stageIdx = stage;
    }
    // The store is as open to editing as a snapshot is.
    HoldToRanges(*data, StageItemManager::kStageCount);
    // Taken after the values are held to their ranges, so a corrected record counts as stored. It
    // is written under its own key once it changes again; until then each load corrects it anew.
    data->m_lastStored = data->stageSaveDatas;
    return data;
}

bool GameData::SaveData() {
    Store();
    return SecurityPlayerPrefs::Save();
}

void GameData::Store() {
    // A record is written under its own key only if it differs from its copy in m_lastStored. With
    // one stage changed out of fifty, that is one record, plus the whole tree below. A stage
    // without a copy yet is compared with a default record.
    for (const auto& [stage, record] : stageSaveDatas) {
        StageSaveData& stored = m_lastStored[stage];
        if (stored == record) continue;
        record.Store();
        stored = record;
    }
    SecurityPlayerPrefs::SetString(kGameKey, json::Write(*this));
}

StageSaveData& GameData::SSD_GetData(int stage) {
    // One call both finds and inserts; isNew tells whether the record still has to be loaded from
    // its own key.
    const auto [entry, isNew] = stageSaveDatas.try_emplace(stage);
    StageSaveData& record = entry->second;
    if (isNew) {
        record = SSD_Load(stage).value_or(record);
        record.m_stageIdx = stage;
        // What was just loaded or created counts as stored, so a record that is looked at but not
        // changed causes no write of its own.
        m_lastStored[stage] = record;
    }
    return record;
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) {
    std::optional<StageSaveData> record = LoadFromPlayerPrefs<StageSaveData>(StageKey(stage));
    if (record) HoldToRanges(*record);
    return record;
}

// Stage 12 has the key "SSD_12". Saved records are found by this form, so a change to it would
// lose them.
std::string GameData::StageKey(int stage) {
    return std::string(sd_key) + std::to_string(stage);
}

// The map's keys are dropped in the list, so there each record is known by its m_stageIdx alone.
GameDataSave::GameDataSave(const GameData& data) : gameData(data) {
    for (const auto& entry : data.stageSaveDatas) stageSaveDatas.push_back(entry.second);
}

GameDataSave GameDataSave::FromSnapshot(std::string_view text, int lastStage) {
    if (!HoldsAGame(text)) throw json::Error("the snapshot holds no game");
    GameDataSave snapshot = json::Read<GameDataSave>(text);
    // HoldsAGame has made sure that "gameData" is an object, which this dereference relies on.
    HoldToRanges(*snapshot.gameData, lastStage);
    // These records have no map key beside them, so their own stage number decides whether they
    // stay.
    std::erase_if(snapshot.stageSaveDatas,
                  [&](const StageSaveData& record) { return !IsStage(record.m_stageIdx, lastStage); });
    for (StageSaveData& record : snapshot.stageSaveDatas) HoldToRanges(record);
    return snapshot;
}

bool GameDataSave::SavePlayerPrefs() {
    if (!gameData) return false;
    // A record inside the tree is known by its stage number there, as on loading, whatever it says of itself.
    for (auto& [stage, record] : gameData->stageSaveDatas) record.m_stageIdx = stage;
    // A game that cannot be kept must not stay in memory either, for the next save to write after all.
    return engine::App().Preferences().SaveChange([&] {
        // The tree goes first and the records beside it follow, so for a stage that is in both,
        // the one beside the tree is written last. A tree read from a snapshot starts with an
        // empty m_lastStored, as that map is no part of the JSON.
        gameData->Store();
        for (const StageSaveData& record : stageSaveDatas) record.Store();
    });
}

void GameInfo::MapFields(json::Mapper& map) {
    map("currentStage", currentStage);
}

void GameAsset::MapFields(json::Mapper& map) {
    map("MyGold", MyGold);
    map("MyStar", MyStar);
    map("MyReservesGold", MyReservesGold);
    map("ExchangesStar", ExchangesStar);
    map("MyItemCnt", MyItemCnt);
    map("CashItemCover", CashItemCover);
    map("FreeRewardnowindex", FreeRewardnowindex);
    map("Animal", Animal);
    map("AnimalSkin", AnimalSkin);
}

void GameOption::MapFields(json::Mapper& map) {
    map("GamePlayFirst", GamePlayFirst);
    map("AdsFree", AdsFree);
    map("RateRecodeChk", RateRecodeChk);
    map("Bg_Snd", Bg_Snd);
    map("Effect_Snd", Effect_Snd);
}

void GameAchivenment::MapFields(json::Mapper& map) {
    map("ClearStageIndex", ClearStageIndex);
    map("StarIndex", StarIndex);
    map("ComboIndex", ComboIndex);
    map("ClearPointIndex", ClearPointIndex);
    map("BestScore", BestScore);
}

// HoldsAGame looks for the first four names as literals; a name changed here must change there
// too, or each snapshot written from then on would be refused. m_lastStored is left out because it
// describes the store, not the game.
void GameData::MapFields(json::Mapper& map) {
    map("gameInfo", gameInfo);
    map("gameAsset", gameAsset);
    map("gameOption", gameOption);
    map("gameAchivenment", gameAchivenment);
    map("stageSaveDatas", stageSaveDatas);
}

void GameDataSave::MapFields(json::Mapper& map) {
    map("gameData", gameData);
    map("stageSaveDatas", stageSaveDatas);
}
