/*
 * Checks the local analytics, push messaging and game services by the files they leave or refuse
 * to write. Analytics and push messaging share one data folder, which the link test fills with
 * symbolic links before calling them. The snapshot tests give each install a data folder of its
 * own, or none, and one shared folder through which installs see each other's saves.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalPushMessaging.h"
#include "support/TempDir.h"

namespace platform {
namespace {

TEST(LocalAnalytics, KeepsTheLatestEventsWithinItsLimit) {
    const TempDir folder;
    LocalAnalytics analytics(folder / "new", {});
    // Each event carries 999 characters of filler, so close to a megabyte is logged in all.
    for (std::int64_t i = 0; i < 1000; ++i) analytics.LogEvent("event", {{"filler", std::string(999, 'x')}, {"i", i}});

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "new")) bytes += file.file_size();
    // The bound is two files' worth because a full log is moved aside and a new one begun. The
    // newest event must still be in the current file, complete up to its line end.
    EXPECT_LE(bytes, 2 * LocalAnalytics::kMaxFileBytes);
    EXPECT_THAT(ReadFile(folder / "new" / LocalAnalytics::kFileName).value(), testing::EndsWith("\"i\":999}}\n"));
}

// The data folder may be shared: a link in place of one of the files there leads wherever it was made to.
TEST(LocalFiles, AreWrittenOnlyAsRegularFilesOfTheirOwnFolderAndNeverThroughALink) {
    namespace fs = std::filesystem;
    const TempDir folder;
    const fs::path data = folder / "data", events = data / LocalAnalytics::kFileName, mark = data / "push-registered";
    // Nothing is ever made at nowhere, so the link to it dangles. Opening such a link for writing
    // in the usual way would create its target.
    const fs::path elsewhere = folder / "elsewhere.txt", nowhere = folder / "nowhere";
    // The larger target would have the link moved aside, as a full log is.
    for (const std::string& target : {std::string("untouched"), std::string(LocalAnalytics::kMaxFileBytes, 'x')}) {
        fs::remove_all(data);
        fs::create_directories(data);
        WriteFileWhole(elsewhere, target);
        fs::create_symlink(elsewhere, events);
        fs::create_symlink(nowhere, mark);

        LocalAnalytics(data, {}).LogEvent("event", {{"i", std::int64_t{1}}});
        bool isTokenIssued = false;
        LocalPushMessaging(data).Listen({.onToken = [&](const std::string&) { isTokenIssued = true; }});

        EXPECT_TRUE(ReadFile(elsewhere) == target);
        // symlink_status looks at the path itself without following links, so this and the next
        // two checks tell a link from what it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(events)));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mark)));
        EXPECT_FALSE(isTokenIssued);
        // The two entries are the links themselves, so neither a new log nor a log moved aside has
        // appeared. The token is held back as well when its mark cannot be written.
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 2) << "a file was made in the folder";
    }

    // The same calls now run without links, and the folder itself has to be made anew. They must
    // succeed, which shows that the links caused the refusals above.
    fs::remove_all(data);
    LocalAnalytics(data, {}).LogEvent("event", {});
    bool isTokenIssued = false;
    LocalPushMessaging(data).Listen({.onToken = [&](const std::string&) { isTokenIssued = true; }});
    EXPECT_TRUE(isTokenIssued);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mark)));
    EXPECT_THAT(ReadFile(events).value(), testing::HasSubstr("event"));
}

// Gives each test a folder and installs of the game services that run their callbacks at once. The
// helpers pass callbacks that write to a local variable by reference, which holds only because
// those calls finish before the helper returns.
class Snapshots : public testing::Test {
protected:
    LocalGameServices Install(const std::filesystem::path& dataFolder) const {
        // The scheduler ignores the delay and makes the call immediately, so Activate and SignIn
        // are finished when Install returns.
        LocalGameServices services(dataFolder, folder / "shared", [](float, const auto& call) { call(); });
        services.Activate(false);
        services.SignIn([](SignInStatus) {});
        return services;
    }
    static RequestStatus Commit(LocalGameServices& services, int playedTime, const std::string& bytes,
                                const std::string& name = "save") {
        RequestStatus result{};
        services.CommitSnapshot({name}, {std::chrono::milliseconds(playedTime), "note"}, bytes,
                                [&](RequestStatus status, const SnapshotHandle&) { result = status; });
        return result;
    }
    static std::string Read(LocalGameServices& services) {
        std::string result;
        services.ReadSnapshot({"save"}, [&](RequestStatus, const std::string& bytes) { result = bytes; });
        return result;
    }

    const TempDir folder;
};

TEST_F(Snapshots, ACommitIsWrittenWhateverThePlayedTimeOfTheVersionItReplaces) {
    LocalGameServices first = Install(folder / "a");
    LocalGameServices second = Install(folder / "b");
    EXPECT_EQ(Commit(first, 500, "from the future"), RequestStatus::Success);
    // A commit of 100 ms replaces one of 500 ms, so the last commit wins and not the longest play.
    // The first install then reads the bytes of the second, line break included.
    EXPECT_EQ(Commit(second, 100, "two\nlines"), RequestStatus::Success);
    EXPECT_EQ(Read(first), "two\nlines");
}

TEST_F(Snapshots, NothingIsWrittenWithoutADataFolderOrUnderANameThatIsAPath) {
    LocalGameServices inMemory = Install({});
    Commit(inMemory, 1, "kept");
    EXPECT_EQ(Read(inMemory), "kept");

    LocalGameServices onDisk = Install(folder / "a");
    EXPECT_EQ(Commit(onDisk, 1, "bytes", "../outside"), RequestStatus::BadInputError);
    // The temporary folder must be wholly empty: the commit in memory has left nothing in the
    // shared folder, and the refused name has created neither a data folder nor a file beside it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace platform
