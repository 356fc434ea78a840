#include "frame/save/GameData.h"

#include "engine/Application.h"
#include "platform/Preferences.h"

namespace {
constexpr std::string_view kGameKey = "GameData";
}

void GameAsset::SetItemCover(int idx, bool isCover) {
    if (idx >= 0 && idx < kBoosterKinds) CashItemCover[idx] = isCover;
}

std::optional<GameData> GameData::LoadData() {
    std::optional<GameData> data = LoadFromPlayerPrefs<GameData>(kGameKey);
    if (!data) {
        if (SecurityPlayerPrefs::HasKey(kGameKey)) engine::App().Preferences().KeepCopy();
        return std::nullopt;
    }
    for (auto& [stage, record] : data->stageSaveDatas) {
        record = SSD_Load(stage).value_or(record);
        record.m_stageIdx = stage;
    }
    data->m_lastStored = data->stageSaveDatas;
    return data;
}

void GameData::SaveData() {
    Store();
    SecurityPlayerPrefs::Save();
}

void GameData::Store() {
    for (const auto& [stage, record] : stageSaveDatas) {
        StageSaveData& stored = m_lastStored[stage];
        if (stored == record) continue;
        record.Store();
        stored = record;
    }
    SecurityPlayerPrefs::SetString(kGameKey, json::Write(*this));
}

StageSaveData& GameData::SSD_GetData(int stage) {
    const auto [entry, isNew] = stageSaveDatas.try_emplace(stage);
    StageSaveData& record = entry->second;
    if (isNew) {
        record = SSD_Load(stage).value_or(record);
        record.m_stageIdx = stage;
        m_lastStored[stage] = record;
    }
    return record;
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) {
    return LoadFromPlayerPrefs<StageSaveData>(StageKey(stage));
}

std::string GameData::StageKey(int stage) {
    return std::string(sd_key) + std::to_string(stage);
}

GameDataSave::GameDataSave(const GameData& data) : gameData(data) {
    for (const auto& entry : data.stageSaveDatas) stageSaveDatas.push_back(entry.second);
}

bool GameDataSave::SavePlayerPrefs() {
    if (!gameData) return false;
    // A record inside the tree is known by its stage number there, as on loading, whatever it says of itself.
    for (auto& [stage, record] : gameData->stageSaveDatas) record.m_stageIdx = stage;
    gameData->Store();
    for (const StageSaveData& record : stageSaveDatas) record.Store();
    SecurityPlayerPrefs::Save();
    return true;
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
