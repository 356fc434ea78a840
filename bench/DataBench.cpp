#include <benchmark/benchmark.h>

#include "frame/data/DataManager.h"
#include "frame/save/GameData.h"
#include "match/StageValidation.h"
#include "platform/Zip.h"
#include "support/DataApp.h"
#include "support/TempDir.h"

namespace {

GameData FinishedGame() {
    GameData game;
    for (int stage = 1; stage <= 300; ++stage) game.SSD_GetData(stage) = {stage, 123'456, 3, 0, 12, 5, 7};
    game.SaveData();
    return game;
}

/// The whole store goes to a real file each time. The processor time is the figure without waiting for the disk.
void SaveDataWith300Stages(benchmark::State& state) {
    const TempDir folder;
    const DataApp app(folder.Path());
    GameData game = FinishedGame();
    for (auto _ : state) {
        ++game.gameAsset.MyGold;
        game.SaveData();
    }
}
BENCHMARK(SaveDataWith300Stages)->Unit(benchmark::kMillisecond);

void LoadDataWith300Stages(benchmark::State& state) {
    const DataApp app;
    FinishedGame();
    for (auto _ : state) benchmark::DoNotOptimize(GameData::LoadData());
}
BENCHMARK(LoadDataWith300Stages)->Unit(benchmark::kMillisecond);

/// Heavier than any shipped stage: its own gravity, and three layers in every cell.
Stage CrowdedStage() {
    Stage stage;
    stage.isUseGravity = true;
    stage.CreateGravity();
    stage.appearColor.flip();
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, -1}, {PanelType::Wafer_floor, 2}, {PanelType::Ice_Cage, 1}};
    return stage;
}

void LoadAndValidateStage(benchmark::State& state) {
    const TempDir folder;
    const DataApp app({}, DataApp::ResourcesWithoutData(folder.Path()));
    const std::string password = platform::ZipPasswordFromCode(app.settings.Text("zipCode"));
    platform::WriteFileWhole(folder / "Data/Stage/1.zip",
                             platform::ZipOneEntry("1.txt", json::Write(CrowdedStage()), password));
    for (auto _ : state) ValidateStage(DataManager::LoadStage(1).value(), "1.txt");
}
BENCHMARK(LoadAndValidateStage)->Unit(benchmark::kMillisecond);

}  // namespace
