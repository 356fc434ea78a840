/*
 * Drives a running game through a playtest driver and checks what the player meets from launch to
 * the first screens: the agreement, the language, the cameras, the toasts and the saved game.
 * Tests of the fixture use its ready driver, while the two tests of the store build their own on a
 * folder they can spoil. Input goes in as presses, taps and frames, and results are read from the
 * scene, the managers and the stored data. The managers are fetched again after each restart
 * instead of being kept across it.
 */
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "frame/GameManager.h"
#include "frame/UI_Main.h"
#include "frame/data/TableDataManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/NullRenderer.h"
#include "support/TempDir.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Language = TableDataManager::Language;
using StartUp = GameTest;

TEST_F(StartUp, WaitsAtTheAgreementUntilItIsAcceptedAndNeverAsksAgain) {
    game.Settle();
    game.Back();
    // Neither Back nor waiting gets past the agreement: the start-up stands at a fifth of the
    // progress bar, although the bar itself still runs.
    game.Frames(300);
    EXPECT_THAT(game.Windows(), ElementsAre("agreement_window"));
    EXPECT_TRUE(UI_Main::Instance()->Progress_bar->IsRunning());
    EXPECT_FLOAT_EQ(UI_Main::Instance()->Progress_bar->FillAmount(), 0.2f);

    game.Press("Decline");
    EXPECT_TRUE(game.App().HasQuit());
    // Declining must leave no trace in the store, so the next launch asks again and Accept can be
    // pressed there.
    game.Restart();
    game.Settle();
    game.Press("Accept");
    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance()->HasStartedUp(); }, 1));
    // This reads the store and not the data in memory, so it fails if accepting only marks the
    // flag for a later save.
    EXPECT_FALSE(GameData::LoadData()->gameOption.GamePlayFirst) << "saved without waiting for the quit";

    game.Restart();
    game.Settle();
    EXPECT_THAT(game.Windows(), Not(Contains("agreement_window")));
    EXPECT_TRUE(GameManager::Instance()->HasStartedUp());
}

TEST_F(StartUp, TheAgreementsLinksOpenTheirDocuments) {
    game.Settle();
    Node& terms = *game.Find("Terms");
    const auto links = terms.Get<Text>()->Mesh().links;
    ASSERT_FALSE(links.empty());
    // The list of opened links below must hold exactly two entries, so this tap on the text itself
    // may not open any.
    game.TapAt(game.PixelOf(terms));
    // The first and the last link must differ: with a single link both taps would open the same
    // document and the second entry would not match.
    for (const auto& [area, name] : {links.front(), links.back()}) {
        // The centre of a link's area is in the coordinates of the text, so it goes through the
        // node's world transform and then the UI camera to become a pixel.
        game.TapAt(
            engine::CurrentScene().UiCamera().WorldToScreen(terms.LocalToWorld() * ((area.min + area.max) / 2.f)));
    }
    const TableDataManager& tables = *TableDataManager::Instance();
    EXPECT_THAT(game.OpenedLinks(),
                ElementsAre(*tables.GetConfigs("privacypolicy"), *tables.GetConfigs("termsofservice")));
}

TEST_F(StartUp, TakesTheDevicesLanguageOnlyUntilItHasOnceBeenCompleted) {
    const auto launchIn = [this](const char* locale) {
        // The variable holds only until the lambda returns, so the game has to read the locale
        // during the restart or while it settles.
        const ScopedEnvironment device("LANGUAGE", locale);
        game.Restart();
        game.Settle();
        return TableDataManager::Instance()->CurrentLanguage();
    };
    // For Chinese the region decides, as zh_CN gives English and zh_TW its own language, while
    // de_AT is matched by its language alone.
    EXPECT_EQ(launchIn("zh_CN"), Language::EN);
    EXPECT_EQ(launchIn("zh_TW"), Language::ZH_TW);
    EXPECT_EQ(launchIn("de_AT"), Language::DE);
    game.FinishStartUp();
    // A completed start-up has fixed German, so the French device no longer counts.
    EXPECT_EQ(launchIn("fr_FR"), Language::DE);
    SecurityPlayerPrefs::DeleteKey(TableDataManager::kLanguageKey);
    // Even without the stored language the device is not asked again: the result is KO and not the
    // French of the locale.
    EXPECT_EQ(launchIn("fr_FR"), Language::KO);
}

TEST_F(StartUp, QuittingBeforeTheGameIsLoadedKeepsTheSavedOne) {
    game.Settle();
    // The gold is changed in memory only, and the test never saves it, so ending the run has to.
    GameManager::Instance()->m_GameData.gameAsset.MyGold = 77;
    game.Restart();
    // No frame has run since the last restart. If this quit stored the data then in memory, it
    // would replace the 77 with a game that was not loaded yet.
    game.Restart();
    game.Frames(1);
    EXPECT_EQ(GameManager::Instance()->m_GameData.gameAsset.MyGold, 77);
}

TEST_F(StartUp, CamerasFollowTheScreensShape) {
    game.Settle();
    int changes = 0;
    GameManager::ResolutionChange.Add(this, [&] { ++changes; });
    // Up to a height of 16/9 of the width, and in landscape, the half height stays at 5.9. Taller
    // screens see more: 2160/1080 is 2 and gives 6.64, and 2400/1080 is about 2.22 and gives 7.37.
    // The values are compared exactly, without a tolerance.
    const std::pair<Vec2, float> sizes[] = {{{1080, 1920}, 5.9f},  {{768, 1024}, 5.9f},  {{800, 1280}, 5.9f},
                                            {{1080, 2160}, 6.64f}, {{1080, 2340}, 7.2f}, {{1080, 2400}, 7.37f},
                                            {{1280, 720}, 5.9f}};
    for (const auto& [screen, halfHeight] : sizes) {
        game.Resize(screen);
        EXPECT_EQ(engine::CurrentScene().WorldCamera().OrthographicSize(), halfHeight) << screen.y;
        EXPECT_EQ(engine::CurrentScene().UiCamera().OrthographicSize(), halfHeight);
        game.Frames(2);
        // Reading the count also sets it back to 0, so each size must raise exactly one notice,
        // even when the half height stays the same as before.
        EXPECT_EQ(std::exchange(changes, 0), 1);
    }
}

TEST_F(StartUp, TheTitlesPagesGoWithItWhileThoseThatTheNextScreenSharesStay) {
    const auto& atlas = game.App().Service<engine::SpriteAtlas>();
    const Sprite* title[] = {engine::GetSprite("logo"), engine::GetSprite("title_backdrop")};
    // This sprite is needed on both sides of the change of screen, so its page has to outlive
    // those of the title.
    const Sprite& window = *engine::GetSprite("panel_window");
    NullRenderer renderer;
    game.Settle();
    game.App().Draw(renderer);
    ASSERT_TRUE(atlas.IsHeld(*title[0]) && atlas.IsHeld(*title[1]) && atlas.IsHeld(window));

    game.Press("Accept");
    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance()->GetGameState() != GAMESTATE::Main; }, 5));
    // The pages are checked after a draw in the new state, not directly after the change.
    game.App().Draw(renderer);
    EXPECT_FALSE(atlas.IsHeld(*title[0]));
    EXPECT_FALSE(atlas.IsHeld(*title[1]));
    EXPECT_TRUE(atlas.IsHeld(window));
}

// Gives an empty string when no toast is up, so comparing with "" tests for its absence. A toast
// that is up must have a Heading node with a Text.
std::string ToastHeading(const playtest::Driver& game) {
    const Node* toast = game.Find("Toast");
    return toast ? toast->Find("Heading")->Get<Text>()->GetText() : "";
}

TEST_F(StartUp, ADueNotificationIsShownAsAToast) {
    game.Settle();
    game.Frames(120);
    EXPECT_EQ(ToastHeading(game), "");
    // The same 120 frames showed nothing before; only the two hours on the clock make the
    // notification due.
    game.Clock().Advance(std::chrono::hours(2));
    game.Frames(120);
    EXPECT_EQ(ToastHeading(game), TableDataManager::Instance()->GetLocalizeText(150));
    game.Frames(600);
    EXPECT_EQ(ToastHeading(game), "");
}

TEST(UnwritableStore, IsReportedOnceForEachRunOfFailedWritesAndTheGameGoesOn) {
    const TempDir folder;
    // A plain file takes the place of the folder "file", so "file/data" cannot be created below it
    // and writes to the store fail.
    const auto block = [&] { std::ofstream(folder / "file") << "in the way"; };
    const auto save = [] {
        GameData& data = GameManager::Instance()->m_GameData;
        // The gold goes up with each call, so no save repeats the one before.
        ++data.gameAsset.MyGold;
        data.SaveData();
    };
    const auto isToastShown = [](playtest::Driver& game) {
        // The game runs on while this looks, so a false result means that the whole limit passed
        // without a toast.
        return game.RunUntil([&] { return game.Find("Toast"); }, 5);
    };
    // The way is blocked before the game is built, so its very first write already fails.
    block();
    playtest::Driver game({.dataFolder = folder / "file/data"});
    game.FinishStartUp();
    ASSERT_TRUE(isToastShown(game));
    EXPECT_EQ(ToastHeading(game), TableDataManager::Instance()->GetLocalizeText(1050));
    // The first toast has to be gone by now, or the next check would find it and take it for a
    // second report.
    game.Frames(600);
    save();
    EXPECT_FALSE(isToastShown(game)) << "told again while the writes still fail";

    std::filesystem::remove(folder / "file");
    // A write that succeeds ends the run of failures, which is what allows the next failure to be
    // reported.
    save();
    EXPECT_FALSE(game.App().Preferences().LastWriteFailed());
    EXPECT_FALSE(isToastShown(game));

    // The successful save has made "file" a folder with content, so it takes remove_all to make
    // room for the blocking file.
    std::filesystem::remove_all(folder / "file");
    block();
    save();
    EXPECT_TRUE(isToastShown(game)) << "a new failure is not told";
    game.StartStage(1);
    EXPECT_TRUE(game.IsBoardWaiting());
}

// The store keeps the entries that it does not know, and writes each on a line of its own: a file that the reader
// takes can grow past what it takes.
TEST(OutgrownStore, IsNeitherWrittenNorLostAndTheLastGoodFileIsReadAtTheNextLaunch) {
    const TempDir folder;
    const auto launch = [&] {
        auto game =
            std::make_unique<playtest::Driver>(playtest::Options{.dataFolder = folder.Path(), .hasNetworkTime = false});
        game->FinishStartUp();
        return game;
    };
    const auto saved = []() -> GameData& { return GameManager::Instance()->m_GameData; };
    auto game = launch();
    saved().gameAsset.MyGold = 321;
    ASSERT_TRUE(saved().SaveData());
    const std::filesystem::path file = game->App().Preferences().File();
    // The game ends before its file is read and replaced below, so it cannot write over the new
    // content.
    game.reset();

    nlohmann::json entries = nlohmann::json::parse(platform::ReadFile(file).value());
    const std::size_t entrySize = nlohmann::json{{fmt::format("left by another version {:06}", 0), "x"}}.dump().size();
    // Measured alone an entry takes 38 bytes with its braces, but inside the object it adds only
    // 37 with its comma. The count therefore errs on the low side and the text stays within the
    // limit.
    const std::size_t count = (platform::Preferences::kMaxFileSize - entries.dump().size()) / entrySize;
    for (std::size_t i = 0; i < count; ++i) entries[fmt::format("left by another version {:06}", i)] = "x";
    const std::string lastGood = entries.dump();
    ASSERT_LE(lastGood.size(), platform::Preferences::kMaxFileSize);
    platform::WriteFileWhole(file, lastGood);

    game = launch();
    ASSERT_EQ(saved().gameAsset.MyGold, 321);
    saved().gameAsset.MyGold = 999;
    // Written in the store's own layout the entries would exceed the limit, so the save is refused
    // and reported with the same toast as a failed write.
    EXPECT_FALSE(saved().SaveData());
    ASSERT_TRUE(game->RunUntil([&] { return game->Find("Toast"); }, 5));
    EXPECT_EQ(ToastHeading(*game), TableDataManager::Instance()->GetLocalizeText(1050));
    // Ending the game is part of the check, since the file must stay as it was through that as
    // well.
    game.reset();
    EXPECT_TRUE(platform::ReadFile(file) == lastGood);

    game = launch();
    EXPECT_EQ(saved().gameAsset.MyGold, 321);
}

}  // namespace
