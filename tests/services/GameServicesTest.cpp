/*
 * Tests saving to and loading from the cloud through the options window, and the achievements and
 * leaderboards of the same service. The snapshot lies in a shared folder beside the installation's
 * data folder, so deleting the data and relaunching stands for a second installation. Most tests
 * make known progress, save it, then alter the snapshot, the stored files or the service's
 * answers, and compare the notice, the running game and the stored game. Troubles made with
 * limits, signals or replaced files have to be undone before the next round, as they affect the
 * whole process or the same folder.
 */
#include <climits>
#include <csignal>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include "frame/Loading.h"
#include "frame/data/TableDataManager.h"
#include "frame/windows/NoticeWindow.h"
#include "screens/map/StageItemManager.h"
#include "services/GPGS_Manager.h"
#include "services/ServiceTest.h"
#include "services/local/ServiceScreen.h"

namespace {

using Json = nlohmann::ordered_json;
using Request = platform::LocalGameServices::Request;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
namespace fs = std::filesystem;

/// Holds the data of the process below 2 GiB while it lasts, so that an attempt to read a file of gigabytes fails at
/// once instead of taking the machine's memory. The sanitizers reserve more than that from the start and go without.
class DataLimit {
public:
    DataLimit() {
        getrlimit(RLIMIT_DATA, &m_usual);
#ifndef __SANITIZE_ADDRESS__
        // The soft limit may not exceed the hard one, or setrlimit refuses it, hence the minimum.
        // The hard limit stays as it was, so that the destructor can raise the soft one again
        // without special rights.
        const rlimit tight{std::min<rlim_t>(rlim_t{2} << 30, m_usual.rlim_max), m_usual.rlim_max};
        setrlimit(RLIMIT_DATA, &tight);
#endif
    }
    ~DataLimit() {
        setrlimit(RLIMIT_DATA, &m_usual);
    }
    // A copy would put the usual limit back when it is destroyed, while the first object still
    // relies on the tight one.
    DataLimit(const DataLimit&) = delete;
    DataLimit& operator=(const DataLimit&) = delete;

private:
    rlimit m_usual{};
};

class GameServicesTest : public ServiceTest {
protected:
    void SetUp() override {
        // Set before the relaunch, so that the service starts with this folder. It is not inside
        // "data" and therefore survives Reinstall().
        game.Settings().Set("gameServices.snapshotFolder", (home / "shared").string());
        Relaunch();
    }

    static std::string Wording(int number) { return TableDataManager::Instance()->GetLocalizeText(number); }
    std::filesystem::path SnapshotFile() const { return home / "shared" / "vb_sd.snapshot"; }
    std::string StoredPreferences() const { return platform::ReadFile(home / "data" / "preferences.json").value(); }

    /// The snapshot's file: a line with its header, and its body.
    std::pair<Json, Json> ReadSnapshotFile() const {
        // The first line break separates the two parts. A file that is absent or is not JSON makes
        // this throw, so it suits snapshots that the game has just written.
        const std::string content = platform::ReadFile(SnapshotFile()).value();
        const std::size_t lineEnd = content.find('\n');
        return {Json::parse(content.substr(0, lineEnd)), Json::parse(content.substr(lineEnd + 1))};
    }
    void WriteSnapshotFile(const Json& header, const Json& body) const {
        // dump() without an indent puts no line break into its output, so the one added here is
        // the first in the file, as ReadSnapshotFile() expects.
        platform::WriteFileWhole(SnapshotFile(), header.dump() + '\n' + body.dump());
    }

    /// Presses "Save" or "Load" in the options, confirms, and gives the notice that follows.
    std::string UseCloud(const std::string& button) {
        WindowManager& windows = *WindowManager::Instance();
        // Closes what an earlier call left open, since the notice stays on the screen after this
        // function returns.
        windows.CloseAll();
        Press({"Menu", "Settings", button, "OK"});
        EXPECT_FALSE(Loading::Instance()->IsShown());
        EXPECT_THAT(game.Windows(), ElementsAre("option_window", "notice_window"));
        return windows.GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt->GetText();
    }

    /// Goes on as another installation, which has only the snapshot folder in common with this one.
    void Reinstall() {
        // The game is ended before its data folder goes, and the new one starts without stored
        // progress.
        game.App().Quit();
        std::filesystem::remove_all(home / "data");
        game.Restart();
        Relaunch();
    }

    static void MakeProgress(int coins) {
        // Stage 13 is the current one, so 12 stages are complete, and the record is made for stage
        // 12, the last of them.
        Saved().gameInfo.currentStage = 13;
        Saved().gameAsset.MyGold = coins;
        Saved().SSD_GetData(12).SetBestScore(4321, false);
        Saved().SaveData();
    }
};

TEST_F(GameServicesTest, ProgressSavedInOneInstallationLoadsInAnother) {
    MakeProgress(777);
    // Written out before the save, to be compared as text with the snapshot and later with the
    // loaded game.
    const std::string progress = json::Write(Saved());
    EXPECT_EQ(UseCloud("Save"), Wording(192));
    const std::string snapshot = platform::ReadFile(SnapshotFile()).value();
    // The game as it is stored, its stage records and all, and then those records once more.
    EXPECT_THAT(snapshot, HasSubstr(R"({"gameData":)" + progress + R"(,"stageSaveDatas":[{"m_stageIdx":1,)"));

    Reinstall();
    ASSERT_EQ(Saved().gameInfo.currentStage, 1);
    // A record that the saved game does not have. The comparison after the load fails if it
    // survives, so a load must replace the game and not merge into it.
    Saved().SSD_GetData(3).SetBestScore(99, true);
    EXPECT_EQ(UseCloud("Load"), Wording(195));
    EXPECT_EQ(json::Write(Saved()), progress);
    EXPECT_EQ(StageItemManager::Instance()->CompleteStage, 12);

    // Reads the progress from the store again, which shows that the load was also written there.
    Relaunch();
    EXPECT_EQ(Coins(), 777);
    EXPECT_EQ(Saved().SSD_GetData(12).m_bestScore, 4321);
}

TEST_F(GameServicesTest, EachSaveIsWrittenWithTheMomentOfSavingAsItsPlayedTime) {
    const auto saveAt = [&](int day, int hour, int coins) {
        using namespace std::chrono;
        // The day, not just the hour, must decide: April 1 at 23:00 comes before April 3 at 1:00,
        // although 23 is the greater hour.
        game.Clock().Set(sys_days(2030y / April / day) + hours(hour));
        Reinstall();
        MakeProgress(coins);
        EXPECT_EQ(UseCloud("Save"), Wording(192));
        return ReadSnapshotFile().first.at("playedTime").get<std::int64_t>();
    };
    const std::int64_t late = saveAt(1, 23, 100);
    EXPECT_GT(saveAt(3, 1, 300), late) << "a later day wins a conflict, whatever the time of day";
    // An installation whose clock is behind writes over it all the same.
    saveAt(2, 23, 200);
    UseCloud("Load");
    // This installation already holds 200, and the snapshot before it held 300. Loading 300 would
    // mean that the save with the earlier clock had not been written.
    EXPECT_EQ(Coins(), 200);
}

// Snapshots that another installation has left in the shared folder, edited from one that this one saved.
TEST_F(GameServicesTest, ASnapshotIsCheckedWholeAndHeldToItsRangesAndASaveAlwaysWrites) {
    MakeProgress(777);
    ASSERT_EQ(UseCloud("Save"), Wording(192));
    const auto [savedHeader, savedBody] = ReadSnapshotFile();

    // Expects the progress from MakeProgress() untouched, in the store and in the running game.
    // The cases that use it stand before those that load successfully, because a load with altered
    // coins would change the 777 compared here.
    const auto refused = [&](const std::string& before) {
        EXPECT_TRUE(StoredPreferences() == before) << "the stored game has changed";
        EXPECT_EQ(Saved().gameInfo.currentStage, 13);
        EXPECT_EQ(Coins(), 777);
    };
    // Reads from the store and not from the running game, so the cases check the values that were
    // written.
    const auto storedAssets = [] { return GameData::LoadData().value().gameAsset; };
    // A case edits a copy of the saved snapshot, presses a button and names the notice to expect.
    // Its last function gets the text of the preferences as it was before the press.
    const struct {
        const char* fault;
        std::function<void(Json& header, Json& body)> edit;
        const char* button;
        std::string notice;
        std::function<void(const std::string& preferencesBefore)> expect;
    } cases[] = {
        {"an empty game", [](Json&, Json& body) { body["gameData"] = Json::object(); }, "Load", Wording(196) + "1022",
         refused},
        {"a game of unknown members",
         [](Json&, Json& body) {
             body["gameData"] = {{"level", 13}, {"purse", {{"gold", 777}}}};
         },
         "Load", Wording(196) + "1022", refused},
        {"a game without its options", [](Json&, Json& body) { body["gameData"].erase("gameOption"); }, "Load",
         Wording(196) + "1022", refused},
        {"a game whose members are empty or hold only unknown keys",
         [](Json&, Json& body) {
             body["gameData"] = {{"gameInfo", Json::object()},
                                 {"gameAsset", {{"purse", 777}}},
                                 {"gameOption", Json::object()},
                                 {"gameAchivenment", Json::object()}};
         },
         "Load", Wording(196) + "1022", refused},
        {"counts and balances below 0, a bank above its cap",
         [](Json&, Json& body) {
             Json& assets = body["gameData"]["gameAsset"];
             // Tries the length as well as the values: INT_MIN becomes 0, 5 and 2 stay, and the
             // fourth count is dropped because there are three items.
             assets["MyItemCnt"] = {INT_MIN, 5, 2, 9};
             assets["MyStar"] = INT_MIN;
             assets["MyGold"] = -5;
             // Far above the cap, so 3000 is what gets stored.
             assets["MyReservesGold"] = 1'000'000'000;
             assets["Animal"][0] = -1;
         },
         "Load", Wording(195),
         [&](const std::string&) {
             const GameAsset assets = storedAssets();
             EXPECT_THAT(assets.MyItemCnt, ElementsAre(0, 5, 2));
             EXPECT_EQ(assets.MyStar, 0);
             EXPECT_EQ(assets.MyGold, 0);
             EXPECT_EQ(assets.MyReservesGold, 3000);
             EXPECT_EQ(assets.Animal[0], 0);
         }},
        {"a bank at the top of the range, a record beyond its stars",
         [](Json&, Json& body) {
             body["gameData"]["gameAsset"]["MyReservesGold"] = INT_MAX;
             // Within the game data the records are an object with the stage number as key, while
             // the second copy beside it is a list.
             Json& record = body["gameData"]["stageSaveDatas"]["12"];
             // A record has at most 3 stars, so INT_MAX comes back as 3, and the negative number
             // of plays as 0.
             record["m_bestStartCnt"] = INT_MAX;
             record["m_totalPlayCnt"] = INT_MIN;
             // Without the second copy the record must come from the game data itself, and the
             // snapshot must still load.
             body.erase("stageSaveDatas");
         },
         "Load", Wording(195),
         [&](const std::string&) {
             EXPECT_EQ(storedAssets().MyReservesGold, 3000);
             const StageSaveData record = GameData::SSD_Load(12).value();
             EXPECT_EQ(record.m_bestStartCnt, 3);
             EXPECT_EQ(record.m_totalPlayCnt, 0);
         }},
        {"200,000 stage records",
         [](Json&, Json& body) {
             // Beside the game's own records of stages 1 to 300, appended without a search for the key.
             auto& records = body["gameData"]["stageSaveDatas"].get_ref<Json::object_t&>();
             // Adds 199,700 records. Appending does not look for duplicates, so the numbers begin
             // after the 300 that are there already.
             for (int stage = 301; stage <= 200'000; ++stage)
                 records.emplace_back(std::to_string(stage), Json::object());
         },
         "Load", Wording(195),
         [&](const std::string& before) {
             EXPECT_TRUE(SecurityPlayerPrefs::HasKey("SSD_300"));
             // Stages above 300 do not exist in the game, so their records must leave no keys
             // behind in the store.
             EXPECT_FALSE(SecurityPlayerPrefs::HasKey("SSD_301"));
             EXPECT_FALSE(SecurityPlayerPrefs::HasKey("SSD_200000"));
             EXPECT_EQ(GameData::LoadData().value().stageSaveDatas.size(), 300u);
             EXPECT_LT(StoredPreferences().size(), 2 * before.size());
         }},
        {"a stored version with a longer played time",
         [](Json& header, Json&) { header["playedTime"] = std::int64_t{1} << 60; }, "Save", Wording(192),
         [&](const std::string&) {
             const auto [header, body] = ReadSnapshotFile();
             EXPECT_LT(header.at("playedTime").get<std::int64_t>(), std::int64_t{1} << 60);
             // Compares texts, which works because the ordered JSON type keeps the members in the
             // order in which they stand in the file.
             EXPECT_EQ(body.dump(), json::Write(GameDataSave(Saved())));
         }},
    };
    for (const auto& [fault, edit, button, notice, expect] : cases) {
        SCOPED_TRACE(fault);
        // Fresh copies for this case, so that edits do not add up from one case to the next.
        Json header = savedHeader, body = savedBody;
        edit(header, body);
        WriteSnapshotFile(header, body);
        const std::string before = StoredPreferences();
        EXPECT_EQ(UseCloud(button), notice);
        expect(before);
    }
}

TEST_F(GameServicesTest, EachFailedRequestShowsItsNoticeAndCode) {
    const struct {
        Request request;
        const char* button;
        std::string notice;
    } cases[] = {
        {Request::SignIn, "Save", "GooglePlayGames Login Error"},
        {Request::OpenSnapshot, "Save", Wording(193) + "1011"},
        {Request::CommitSnapshot, "Save", Wording(193) + "1012"},
        {Request::OpenSnapshot, "Load", Wording(196) + "1021"},
        {Request::ReadSnapshot, "Load", Wording(196) + "1022"},
    };
    for (const auto& [request, button, notice] : cases) {
        // Replaces the set from the previous case, so one kind of request fails at a time.
        Services().games.failing = {request};
        EXPECT_EQ(UseCloud(button), notice);
    }
    EXPECT_FALSE(std::filesystem::exists(SnapshotFile()));

    Services().games.failing = {};
    // No request is told to fail any more. The commit fails by itself, because a file cannot hold
    // the snapshot as a folder would.
    platform::WriteFileWhole(home / "shared", "a file where the folder should be");
    EXPECT_EQ(UseCloud("Save"), Wording(193) + "1012");
}

TEST_F(GameServicesTest, AMissingOrDamagedSnapshotChangesNothing) {
    MakeProgress(777);
    const auto stored = [&] { return platform::ReadFile(home / "data" / "preferences.json").value(); };
    const std::string before = stored();
    // There is no snapshot yet; this ends with the same notice and code as a damaged one.
    EXPECT_EQ(UseCloud("Load"), Wording(196) + "1022");

    const std::string header = "{\"playedTime\":1}\n";
    // Damaged in turn: no JSON at all, a body that breaks off, a body without game data, and a
    // list whose second record has a text for its stage number.
    for (const std::string& content :
         {std::string("garbage"), header + R"({"gameData":{"gameInfo":)",
          header + R"({"stageSaveDatas":[{"m_stageIdx":12}]})",
          header + R"({"gameData":{},"stageSaveDatas":[{"m_stageIdx":12},{"m_stageIdx":"x"}]})"}) {
        platform::WriteFileWhole(SnapshotFile(), content);
        EXPECT_EQ(UseCloud("Load"), Wording(196) + "1022") << content;
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(Coins(), 777);
}

// The game on the screen is the one that the next launch finds: a load that cannot be stored is not shown either.
TEST_F(GameServicesTest, ALoadThatCannotBeStoredSaysSoAndTheStoredProgressPlaysOn) {
    MakeProgress(777);
    ASSERT_EQ(UseCloud("Save"), Wording(192));
    // Gives the local game values that differ from the snapshot's: stage 5 with 555 coins against
    // stage 13 with 777. The checks can thus tell which of the two is being played.
    const auto playOnHere = [&] {
        Saved().gameInfo.currentStage = 5;
        Saved().gameAsset.MyGold = 555;
        ASSERT_TRUE(Saved().SaveData());
        Relaunch();
    };
    playOnHere();

    const fs::path data = home / "data", away = home / "data-away";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const struct {
        const char* what;
        std::function<void()> make, undo;
    } troubles[] = {
        // As a folder that is read-only, which its owner could still write to.
        {"a data folder that cannot be written",
         [&] {
             // With a file under the folder's name, no path below it can be opened. The real
             // folder is kept aside and comes back unchanged.
             fs::rename(data, away);
             platform::WriteFileWhole(data, "a file where the folder should be");
         },
         [&] {
             // The file has to go first, since a folder cannot be renamed onto a file.
             fs::remove(data);
             fs::rename(away, data);
         }},
        {"a full disk",
         [&] {
             // By default this signal ends the process when a write passes the limit. It is
             // ignored before the limit is lowered, so that the write returns an error instead.
             std::signal(SIGXFSZ, SIG_IGN);
             // Files may not grow past 4096 bytes. The hard limit is kept, so that the usual one
             // can be restored afterwards.
             const rlimit tight{4096, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, &tight);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &usual);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& [what, make, undo] : troubles) {
        SCOPED_TRACE(what);
        // Read before the trouble begins, because the data folder may be out of reach until it is
        // undone.
        const std::string before = StoredPreferences();
        testing::internal::CaptureStderr();
        make();
        const std::string notice = UseCloud("Load");
        // Undone before anything is checked, so that the store can be read again and a failed
        // check does not leave the limit behind.
        undo();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("progress is not being saved"));
        EXPECT_EQ(notice, Wording(196) + "1022");
        EXPECT_EQ(Coins(), 555);
        // Stage 5 is current, so 4 are complete; 12 would mean that the refused load had reached
        // the map.
        EXPECT_EQ(StageItemManager::Instance()->CompleteStage, 4);
        EXPECT_TRUE(StoredPreferences() == before) << "the stored game has changed";

        Relaunch();
        EXPECT_EQ(Coins(), 555);
        EXPECT_EQ(Saved().gameInfo.currentStage, 5);
        EXPECT_EQ(UseCloud("Load"), Wording(195)) << "once the store can be written";
        EXPECT_EQ(Coins(), 777);
        // The successful load has brought 777, so the local progress is set up again for the next
        // trouble.
        playOnHere();
    }
}

// A pipe would keep the game waiting for a writer, and the others hold more than there is memory for.
TEST_F(GameServicesTest, WhatStandsInPlaceOfAProfileFileOrTheSnapshotIsRefusedAndTheGameGoesOn) {
    // Lasts for the whole test, so it covers the restarts as well as the loads.
    const DataLimit limit;
    MakeProgress(777);
    ASSERT_EQ(UseCloud("Save"), Wording(192));
    const fs::path data = home / "data";
    // The store is set aside and the game begins anew, until the snapshot brings the progress back. The two small
    // files are replaced, as damaged ones are. A snapshot that cannot be loaded is replaced by the next save.
    const struct {
        fs::path file;
        int stage;
        std::string loadNotice, saveNotice;
        fs::path keptAs;
    } files[] = {
        {data / "preferences.json", 1, Wording(195), Wording(192), data / "preferences.json.unreadable-1"},
        {data / "game-services.json", 13, Wording(195), Wording(192), {}},
        {data / "notifications.json", 13, Wording(195), Wording(192), {}},
        {SnapshotFile(), 13, Wording(196) + "1022", Wording(192), {}},
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    } kinds[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a sparse file of 6 GiB",
         [](const fs::path& file) {
             platform::WriteFileWhole(file, "");
             // Sets the size without writing the content, so the disk hardly fills, while reading
             // it whole would need three times the 2 GiB allowed.
             fs::resize_file(file, std::uintmax_t{6} << 30);
         },
         fs::file_type::regular},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         fs::file_type::symlink},
    };
    for (const auto& [what, make, type] : kinds) {
        for (const auto& [file, stage, loadNotice, saveNotice, keptAs] : files) {
            SCOPED_TRACE(file.filename().string() + " as " + what);
            // The game is ended before its files are read and replaced, so it starts up with the
            // replacement in place.
            game.App().Quit();
            const std::string intact = platform::ReadFile(file).value();
            fs::remove(file);
            make(file);
            testing::internal::CaptureStderr();
            game.Restart();
            Relaunch();
            EXPECT_EQ(Saved().gameInfo.currentStage, stage);
            EXPECT_EQ(UseCloud("Load"), loadNotice);
            // Holds on both paths: the snapshot restores the lost progress, and a refused snapshot
            // leaves the local progress as it was.
            EXPECT_EQ(Saved().gameInfo.currentStage, 13);
            EXPECT_EQ(Coins(), 777);
            EXPECT_EQ(UseCloud("Save"), saveNotice);
            // The message may come from the start-up, the load or the save, as the capture spans
            // all three.
            EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file.string() + ": is "));

            if (keptAs.empty()) {
                // symlink_status looks at the link itself, so a link left in place fails the check
                // even if its target could be read. The size is asked for just when the file is a
                // regular one, and must be below 1 MiB, far from the 6 GiB.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)) && fs::file_size(file) < 1 << 20);
            } else {
                // The type shows that the very object was moved aside and not a copy of its
                // content. It is then removed, so that the next kind finds the name free.
                EXPECT_EQ(fs::symlink_status(keptAs).type(), type);
                fs::remove(keptAs);
            }
            fs::remove(file);
            // Puts the working content back, so that the next round has a single replaced file.
            platform::WriteFileWhole(file, intact);
        }
    }
}

TEST_F(GameServicesTest, LeavingTheOptionsDuringTheSignInHidesTheOverlay) {
    Services().games.failing = {Request::SignIn};
    Press({"Menu", "Settings", "Save"});
    // Pressed singly and followed by a fixed number of frames, so that the overlay is still up
    // when the player leaves.
    game.Press("OK");
    game.Frames(120);
    ASSERT_TRUE(Loading::Instance()->IsShown());
    game.Back();
    game.Frames(30);
    EXPECT_FALSE(Loading::Instance()->IsShown());
    EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST_F(GameServicesTest, ASaveAskedForWhileSignedOutFollowsOnlyASuccessfulSignIn) {
    const auto save = [&] {
        // Asks the manager directly, without the options window, so the test can also expect that
        // no window opens.
        GPGS_Manager::Instance()->OpenSavedGame("vb_sd", GPGS_Manager::SaveGameType::Save, false, true,
                                                LoadingType::Circle);
        game.Frames(120);
    };
    Services().games.failing = {Request::SignIn};
    save();
    // The refused sign-in must end the request. A save that went on regardless would have left the
    // file here.
    EXPECT_FALSE(std::filesystem::exists(SnapshotFile()));
    Services().games.failing = {};
    save();
    EXPECT_TRUE(std::filesystem::exists(SnapshotFile()));
    EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST_F(GameServicesTest, AchievementsAndScoresWaitForTheSignInAndThenShowOnTheirScreens) {
    // Reports a stage to the achievements and to the leaderboard, as both must hold back until the
    // player has signed in.
    const auto report = [](int stage) {
        GameManager::Instance()->GPGS_AchivenmentCompare(GameManager::Achivenment::StageClear, stage);
        GameManager::Instance()->GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BsetStage, stage);
    };
    const auto textsOnScreen = [] {
        Names texts;
        // Walks the nodes of the topmost service screen, so such a screen must be open when this
        // is called.
        ServiceScreen::Topmost()->GetNode().ForEachNode([&](Node& node) {
            if (const Text* text = node.Get<Text>()) texts.push_back(text->GetText());
        });
        return texts;
    };
    report(99);
    EXPECT_EQ(Saved().gameAchivenment.ClearStageIndex, 0);

    Press({"Menu", "GameCenter", "Achievements"});
    // The 99 reported before the sign-in has not been counted, even now that the screen is open.
    EXPECT_THAT(textsOnScreen(), testing::Contains("0/11"));
    game.Back();
    EXPECT_THAT(game.Windows(), ElementsAre("game_center_window"));
    // Reporting 25 twice must count once, and the lower 7 must take nothing back: the index stays
    // at 4 with 30 as the next goal, and the leaderboard keeps 25.
    for (const int stage : {25, 25, 7}) report(stage);

    // After the relaunch the index comes from the stored game, so the progress of the achievements
    // must have been saved.
    Relaunch();
    EXPECT_EQ(Saved().gameAchivenment.ClearStageIndex, 4);
    Press({"Menu", "GameCenter", "Achievements"});
    EXPECT_THAT(textsOnScreen(), testing::IsSupersetOf({"4/11", "Next goal: 30"}));
    Press({"Close", "Leaderboards"});
    EXPECT_THAT(textsOnScreen(), testing::Contains("25"));
}

}  // namespace
