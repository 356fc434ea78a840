#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalGameServices.h"
#include "support/TempDir.h"

namespace platform {
namespace {

TEST(LocalAnalytics, KeepsTheLatestEventsWithinItsLimit) {
    const TempDir folder;
    LocalAnalytics analytics(folder / "new", {});
    for (std::int64_t i = 0; i < 1000; ++i) analytics.LogEvent("event", {{"filler", std::string(999, 'x')}, {"i", i}});

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "new")) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * LocalAnalytics::kMaxFileBytes);
    EXPECT_THAT(ReadFile(folder / "new" / LocalAnalytics::kFileName).value(), testing::EndsWith("\"i\":999}}\n"));
}

class Snapshots : public testing::Test {
protected:
    LocalGameServices Install(const std::filesystem::path& dataFolder) const {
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
    EXPECT_EQ(Commit(second, 100, "two\nlines"), RequestStatus::Success);
    EXPECT_EQ(Read(first), "two\nlines");
}

TEST_F(Snapshots, NothingIsWrittenWithoutADataFolderOrUnderANameThatIsAPath) {
    LocalGameServices inMemory = Install({});
    Commit(inMemory, 1, "kept");
    EXPECT_EQ(Read(inMemory), "kept");

    LocalGameServices onDisk = Install(folder / "a");
    EXPECT_EQ(Commit(onDisk, 1, "bytes", "../outside"), RequestStatus::BadInputError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace platform
