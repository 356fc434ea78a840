/*
 * Looks for marker folders in the download folder and switches developer modes on by them. The
 * modes nest: the advertisement test and the stage mode each need the sandbox marker besides their
 * own. The stage mode also reads a stage number from its marker's subfolders and rewrites the
 * saved progress to match.
 */
#include <algorithm>
#include <filesystem>

#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/save/PlayerAssetManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "screens/map/StageItemManager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStageMarker = "qv_stage";

bool HasMarker(const char* name) {
    std::error_code error;
    // With the error code overload, a folder that is missing or cannot be examined counts as no
    // marker instead of throwing.
    return fs::is_directory(platform::DownloadFolder() / name, error);
}

/// The highest number that the digits in a subfolder's name make, or 0; nothing when the folder may not be read.
std::optional<int> HighestNumberIn(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return std::nullopt;
    int highest = 0;
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_directory(error)) continue;
        std::string digits = entry.path().filename();
        // Digits are joined across the whole name: "stage_120" gives 120, and "a1b2" gives 12. A
        // name without digits, or with a number too large for an int, counts as 0.
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        highest = std::max(highest, ParseNumber<int>(digits).value_or(0));
    }
    return highest;
}

}  // namespace

bool GameManager::SandBoxMode() {
    if (!HasMarker("qv_sandbox")) return false;
    platform::Log("QV-SANDBOX");
    return true;
}

bool GameManager::AdTest() {
    if (!SandBoxMode() || !HasMarker("qv_adtest")) return false;
    platform::Log("AdTest");
    return true;
}

bool GameManager::ModeCheck() {
    if (!SandBoxMode() || !HasMarker(kStageMarker)) return false;
    platform::Log("ModeCheck");
    // Stars and coins are granted on each call, before the folder is read, so they are kept even
    // when an unreadable folder leaves the progress as it was.
    PlayerAssetManager::Instance()->AddStar(100, true);
    PlayerAssetManager::Instance()->AddReservesCoin(5000, true);

    const std::optional<int> wanted = HighestNumberIn(platform::DownloadFolder() / kStageMarker);
    if (!wanted) return true;
    StageItemManager& stages = *StageItemManager::Instance();
    // No number means the last stage, and a larger number is held to it.
    const int last = *wanted > 0 ? std::min(*wanted, int{stages.LastStage}) : stages.LastStage;
    // Stops short of the target: for 20, stages 1 to 19 get three stars and a best score of 0, and
    // stage 20 becomes the current one.
    for (int stage = 1; stage < last; ++stage) {
        StageSaveData& record = m_GameData.SSD_GetData(stage);
        record.m_bestScore = 0;
        record.m_bestStartCnt = 3;
    }
    for (int booster = 0; booster < GameAsset::kBoosterKinds; ++booster) {
        m_GameData.gameAsset.SetItemCover(booster, false);
    }
    m_GameData.gameInfo.currentStage = last;
    m_GameData.SaveData();  // Also writes the records that have changed.
    stages.Init(true);
    return true;
}
