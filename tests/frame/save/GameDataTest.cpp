/*
 * Checks how progress is stored, read back, restored from snapshots and kept within its limits. A
 * stage's record can stand in two places, under a key of its own and inside the tree of the whole
 * game, and many of the tests turn on which of the two counts after a load. Setters take a flag
 * that decides whether a change is written at once or waits for SaveData. Tests that need to know
 * what reached the disk replace the application through Relaunch.
 */
#include <climits>

#include <gmock/gmock.h>

#include "frame/save/GameData.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/time/TimeDataSave.h"
#include "support/Damage.h"
#include "support/DataApp.h"
#include "support/TempDir.h"

using testing::ElementsAre;

namespace {

class SavedGame : public testing::Test {
protected:
    /// Ends the application as a kill would, with nothing more written, and starts another.
    std::optional<GameData> Relaunch() {
        // The old application is destroyed before the new one is built on the same folder, so what
        // is loaded next comes from the files.
        app.emplace(folder.Path());
        return GameData::LoadData();
    }

    // Counts the entries directly in the folder, which is how a new copy of the store shows.
    std::ptrdiff_t FileCount() const { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); }

    TempDir folder;
    // Built from the folder's path, so the folder has to be declared before it.
    std::optional<DataApp> app{std::in_place, folder.Path()};
    // Bound once, when the fixture is built, so the tests use it only before they relaunch.
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
};

}  // namespace

TEST_F(SavedGame, HasItsStoredFormat) {
    GameData game;
    // Asking for a stage without a record creates one. With false the score stays in memory until
    // SaveData.
    game.SSD_GetData(3).SetBestScore(900, false);
    game.SaveData();
    const std::string record = R"({"m_stageIdx":3,"m_bestScore":900,"m_bestStartCnt":0,"m_failCnt":0,)"
                               R"("m_totalPlayCnt":0,"m_totalClearCnt":0,"m_totalFailCnt":0})";
    EXPECT_EQ(SecurityPlayerPrefs::GetString("SSD_3"), record);
    // The whole text is compared, so a renamed, added or moved field shows here. The record of
    // stage 3 stands in the tree in the same form as under its own key.
    EXPECT_EQ(SecurityPlayerPrefs::GetString("GameData"),
              R"({"gameInfo":{"currentStage":1},"gameAsset":{"MyGold":0,"MyStar":0,"MyReservesGold":0,)"
              R"("ExchangesStar":0,"MyItemCnt":[2,2,2],"CashItemCover":[true,true,true],"FreeRewardnowindex":0,)"
              R"("Animal":[0,0,0,0,0,0,0],"AnimalSkin":[0,0,0,0,0,0,0]},"gameOption":{"GamePlayFirst":true,)"
              R"("AdsFree":false,"RateRecodeChk":false,"Bg_Snd":true,"Effect_Snd":true},"gameAchivenment":)"
              R"({"ClearStageIndex":0,"StarIndex":0,"ComboIndex":0,"ClearPointIndex":0,"BestScore":0},)"
              R"("stageSaveDatas":{"3":)" +
                  record + "}}");
}

TEST_F(SavedGame, AfterAKillEachRecordIsAsLastSavedEitherWay) {
    GameData game;
    // Stage 3 is saved alone after the whole game, so its own record is the newer one with 300.
    // Stage 7 gets its 700 only through SaveData, which must also reach its own record or the
    // older 100 would win. Stage 9 is never in the saved tree and has to be found by its own key.
    game.SSD_GetData(3).SetBestScore(100, true);
    game.SSD_GetData(7).SetBestScore(100, true);
    game.SSD_GetData(7).SetBestScore(700, false);
    game.SaveData();
    game.SSD_GetData(3).SetBestScore(300, true);
    game.SSD_GetData(9).SetFailCount(true, true);

    GameData loaded = Relaunch().value();
    EXPECT_EQ(loaded.SSD_GetData(3).m_bestScore, 300);
    EXPECT_EQ(loaded.SSD_GetData(7).m_bestScore, 700);
    EXPECT_EQ(loaded.SSD_GetData(9).m_failCnt, 1);
}

TEST_F(SavedGame, TheTreeStandsInForADamagedRecord) {
    GameData game;
    game.SSD_GetData(3).SetBestStarCount(2, false);
    game.SaveData();
    // Only the record under its own key is broken; the copy in the tree still has the two stars.
    SecurityPlayerPrefs::SetString("SSD_3", "{");
    EXPECT_EQ(GameData::LoadData().value().SSD_GetData(3).m_bestStartCnt, 2);
}

TEST_F(SavedGame, AWorseResultChangesAndSavesNothing) {
    StageSaveData record{.m_stageIdx = 4, .m_bestScore = 500, .m_bestStartCnt = 2};
    // An equal score is no improvement, so nothing is written in spite of the true, and the load
    // below finds no record for the stage.
    record.SetBestScore(500, true);
    record.SetBestStarCount(1, true);
    EXPECT_EQ(record.m_bestStartCnt, 2);
    EXPECT_FALSE(GameData::SSD_Load(4));
}

TEST_F(SavedGame, ArraysOfOtherLengthsAreBroughtToTheRightOnes) {
    // A short array is filled up with the defaults, here 2 for each item, and a long one loses
    // what is beyond its seven places.
    SecurityPlayerPrefs::SetString("GameData", R"({"gameAsset": {"MyItemCnt": [9], "Animal": [1,1,1,1,1,1,2,2,2]}})");
    const GameAsset loaded = GameData::LoadData().value().gameAsset;
    EXPECT_THAT(loaded.MyItemCnt, ElementsAre(9, 2, 2));
    EXPECT_THAT(loaded.Animal, ElementsAre(1, 1, 1, 1, 1, 1, 2));
}

TEST_F(SavedGame, DamagedRecordsReadAsRecordsOrAsNothing) {
    GameData game;
    game.gameAsset.Animal = {2, 2, 1, 0, 0, 0, 0};
    for (int stage = 1; stage <= 12; ++stage) game.SSD_GetData(stage).SetBestScore(stage * 1000, false);
    const std::string gameText = json::Write(game);
    TimeDataSave times = TimeDataSave::Load();
    times.m_dailyReward = DateTime::Parse("2030-03-05T12:00:00Z").value();
    times.m_hotTimeReward1 = DateTime::Parse("2030-03-06T10:59:00").value();
    const std::string timeText = json::Write(times);

    std::mt19937 random(4);
    int gamesRead = 0, gamesRefused = 0;
    for (int round = 0; round < 2000; ++round) {
        SecurityPlayerPrefs::SetString("GameData", Damaged(gameText, random));
        SecurityPlayerPrefs::SetString("TimeDataSave", Damaged(timeText, random));
        if (const std::optional<GameData> loaded = GameData::LoadData()) {
            ++gamesRead;
            // The key in the tree and the number in the record must agree in any game that loads,
            // however the text was damaged.
            for (const auto& [stage, record] : loaded->stageSaveDatas) ASSERT_EQ(record.m_stageIdx, stage);
        } else {
            ++gamesRefused;
        }
        TimeDataSave read = TimeDataSave::Load();
        read.Init(DateTime::Parse("2030-03-07T08:00:00Z").value());
        const std::string written = json::Write(read);
        // Whatever was read must survive another round of writing and reading without a change, so
        // damage cannot leave values that the format does not hold.
        EXPECT_EQ(json::Write(json::Read<TimeDataSave>(written)), written);
    }
    // Both outcomes must occur, or the damage would be too weak or too strong to try both paths.
    EXPECT_GT(gamesRead, 0);
    EXPECT_GT(gamesRefused, 0);
}

TEST_F(SavedGame, OnlyAnUnreadableGameMakesACopyOfTheStore) {
    // This gives the store a file that holds no game: a missing game is not an unreadable one, so
    // no copy may appear.
    SecurityPlayerPrefs::SetInt("other", 1);
    SecurityPlayerPrefs::Save();
    const auto files = FileCount();
    EXPECT_FALSE(Relaunch());
    EXPECT_EQ(FileCount(), files);

    GameData().SaveData();
    // With another pass phrase the stored game can no longer be read. The load gives nothing, but
    // leaves one more file in the folder.
    app->settings.Set("store.valuePassPhrase", "another version's");
    EXPECT_FALSE(GameData::LoadData());
    EXPECT_EQ(FileCount(), files + 1);
}

TEST_F(SavedGame, ASnapshotReplacesNewerProgress) {
    GameData game;
    game.gameInfo.currentStage = 2;
    game.SSD_GetData(1).SetBestScore(100, true);
    // The lookup alone adds an empty record for stage 2. The snapshot therefore holds a score of 0
    // for it, which replaces the later 200.
    game.SSD_GetData(2);
    const std::string snapshot = json::Write(GameDataSave(game));
    game.gameInfo.currentStage = 3;
    game.SSD_GetData(2).SetBestScore(200, true);
    game.SaveData();

    // A snapshot without a game is refused, so it cannot overwrite the stored one.
    EXPECT_FALSE(json::Read<GameDataSave>("{}").SavePlayerPrefs());
    EXPECT_TRUE(json::Read<GameDataSave>(snapshot).SavePlayerPrefs());
    GameData loaded = Relaunch().value();
    EXPECT_EQ(loaded.gameInfo.currentStage, 2);
    EXPECT_EQ(loaded.SSD_GetData(1).m_bestScore, 100);
    EXPECT_EQ(loaded.SSD_GetData(2).m_bestScore, 0);
}

TEST_F(SavedGame, ASnapshotHoldsTheGameAsStoredAndItsRecordsBesideIt) {
    GameData game;
    game.gameInfo.currentStage = 4;
    game.SSD_GetData(2).SetBestScore(200, false);
    game.SSD_GetData(3).SetFailCount(true, false);
    game.SaveData();
    // The expected text is put together from the stored strings, so snapshot and store have to
    // share one format, with the records in the order of their stages.
    EXPECT_EQ(json::Write(GameDataSave(game)), R"({"gameData":)" + SecurityPlayerPrefs::GetString("GameData") +
                                                   R"(,"stageSaveDatas":[)" + SecurityPlayerPrefs::GetString("SSD_2") +
                                                   "," + SecurityPlayerPrefs::GetString("SSD_3") + "]}");
}

TEST_F(SavedGame, SnapshotsOfEarlierVersionsAndOfOtherWritersStillRestore) {
    const std::string_view snapshots[] = {
        // Earlier versions wrote the game without its records, which stood only beside it.
        R"({"gameData":{"gameInfo":{"currentStage":5},"gameAsset":{"MyGold":70,"MyStar":2,"MyReservesGold":200,)"
        R"("ExchangesStar":0,"MyItemCnt":[2,2,2],"CashItemCover":[true,true,true],"FreeRewardnowindex":0,)"
        R"("Animal":[2,0,0,0,0,0,0],"AnimalSkin":[0,0,0,0,0,0,0]},"gameOption":{"GamePlayFirst":false,)"
        R"("AdsFree":false,"RateRecodeChk":false,"Bg_Snd":true,"Effect_Snd":true},"gameAchivenment":)"
        R"({"ClearStageIndex":0,"StarIndex":0,"ComboIndex":0,"ClearPointIndex":0,"BestScore":3000}},)"
        R"("stageSaveDatas":[{"m_stageIdx":3,"m_bestScore":3000,"m_bestStartCnt":2,"m_failCnt":0,)"
        R"("m_totalPlayCnt":1,"m_totalClearCnt":1,"m_totalFailCnt":0}]})",
        // The records inside the game alone, known by their keys.
        R"({"gameData":{"gameInfo":{"currentStage":5},"gameAsset":{"MyGold":70},"gameOption":{"AdsFree":false},)"
        R"("gameAchivenment":{"BestScore":3000},"stageSaveDatas":{"3":{"m_bestScore":3000,"m_bestStartCnt":2}}}})",
    };
    for (const std::string_view snapshot : snapshots) {
        // Each snapshot starts from an empty store, so the first cannot lend its values to the
        // second.
        SecurityPlayerPrefs::DeleteAll();
        GameData local;
        local.gameInfo.currentStage = 9;
        local.SSD_GetData(3).SetBestScore(100, false);
        // Neither snapshot knows stage 8, so its local record has to survive the restore, while
        // stage 3 is in both and gets replaced.
        local.SSD_GetData(8).SetBestScore(800, false);
        local.SaveData();

        ASSERT_TRUE(GameDataSave::FromSnapshot(snapshot, 300).SavePlayerPrefs()) << snapshot;
        GameData loaded = Relaunch().value();
        EXPECT_EQ(loaded.gameInfo.currentStage, 5) << snapshot;
        EXPECT_EQ(loaded.gameAsset.MyGold, 70) << snapshot;
        const StageSaveData& restored = loaded.SSD_GetData(3);
        // In the second snapshot the record has no number of its own, so the 3 comes from its key
        // in the tree.
        EXPECT_EQ(restored.m_stageIdx, 3) << snapshot;
        EXPECT_EQ(restored.m_bestScore, 3000) << snapshot;
        EXPECT_EQ(restored.m_bestStartCnt, 2) << snapshot;
        EXPECT_EQ(loaded.SSD_GetData(8).m_bestScore, 800) << snapshot;
    }
}

TEST_F(SavedGame, BalancesKeepTheirFloorsAndCaps) {
    assets.AddCoin(300, false);
    // Taking 500 from 300 stops at 0 and does not go into debt.
    assets.SubCoin(500, false);
    EXPECT_EQ(assets.GetCoin(), 0);
    assets.AddCoin(INT_MAX, false);
    // One more coin at INT_MAX leaves the balance there instead of wrapping to a negative one.
    assets.AddCoin(1, false);
    EXPECT_EQ(assets.GetCoinSting(), "2,147,483,647");
    assets.AddReservesCoin(5000, false);
    EXPECT_EQ(assets.GetReservesCoin(), 3000);
    // There are three kinds of items, 0 to 2. Adding to another is refused, and counting another
    // gives -1.
    EXPECT_FALSE(assets.AddItem(3, 1));
    EXPECT_EQ(assets.GetItemCount(-1), -1);
    // All the changes so far were made without saving, so the store still has no game.
    EXPECT_FALSE(GameData::LoadData());

    // Taking 3 from the initial 2 succeeds and leaves -1 in memory; unlike the coins, this count
    // has no floor here. The call also saves, as the relaunch shows.
    EXPECT_TRUE(assets.SubItem(0, 3));
    EXPECT_EQ(assets.GetItemCount(0), -1);
    // Read back, a count is held to the range of a snapshot's.
    EXPECT_THAT(Relaunch().value().gameAsset.MyItemCnt, ElementsAre(0, 2, 2));
}

TEST_F(SavedGame, EachStarExchangeCostsMoreUpToTheFifth) {
    // One star below the price is not enough and one more is. Paying then brings the balance back
    // to 0, so the next round starts from nothing, and counting the exchange raises the price
    // until it stays at 70.
    for (int price : {5, 7, 15, 30, 70, 70}) {
        assets.AddStar(price - 1, false);
        EXPECT_FALSE(assets.IsExchangesStar());
        assets.AddStar(1, false);
        EXPECT_TRUE(assets.IsExchangesStar());
        assets.SubStar(assets.GetMaxExchangesStar(), false, false);
        assets.AddExchangesStar(1, true);
    }
}
