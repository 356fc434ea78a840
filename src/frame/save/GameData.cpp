#include "frame/save/GameData.h"

#include <algorithm>

#include "engine/Application.h"
#include "frame/save/PlayerAssetManager.h"
#include "platform/Preferences.h"
#include "screens/map/AnimalManager.h"

namespace {

constexpr std::string_view kGameKey = "GameData";
constexpr int kMostStars = 3;  ///< Of a stage.

/// Which of the members that make up a game a snapshot has. Each must be an object; what it holds is read later.
struct GameShape {
    struct Member {
        void MapFields(json::Mapper& /*map*/) {}
    };

    std::optional<Member> gameInfo;
    std::optional<Member> gameAsset;
    std::optional<Member> gameOption;
    std::optional<Member> gameAchivenment;

    bool IsWhole() const { return gameInfo && gameAsset && gameOption && gameAchivenment; }

    void MapFields(json::Mapper& map) {
        map("gameInfo", gameInfo);
        map("gameAsset", gameAsset);
        map("gameOption", gameOption);
        map("gameAchivenment", gameAchivenment);
    }
};

/// A snapshot as it is read, in one pass over the text: the game's shape, and then the snapshot itself.
struct IncomingSnapshot {
    std::optional<GameShape> shape;
    GameDataSave snapshot;

    void MapFields(json::Mapper& map) {
        map("gameData", shape);
        snapshot.MapFields(map);
    }
};

void AtLeast(int& value, int least) {
    value = std::max(value, least);
}

void Within(int& value, int least, int most) {
    value = std::clamp(value, least, most);
}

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

GameDataSave GameDataSave::FromSnapshot(std::string_view text, int lastStage) {
    IncomingSnapshot incoming = json::Read<IncomingSnapshot>(text);
    if (!incoming.shape || !incoming.shape->IsWhole()) throw json::Error("the snapshot holds no game");

    GameDataSave& snapshot = incoming.snapshot;
    HoldToRanges(*snapshot.gameData, lastStage);
    std::erase_if(snapshot.stageSaveDatas,
                  [&](const StageSaveData& record) { return !IsStage(record.m_stageIdx, lastStage); });
    for (StageSaveData& record : snapshot.stageSaveDatas) HoldToRanges(record);
    return std::move(snapshot);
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
