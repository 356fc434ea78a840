/*
 * Checks how stages, weight tables and zip archives are read and written, and how failures are
 * reported. The StageLoading tests place archives in the resources through OwnResources and load
 * them by stage number. The others call the file and zip functions directly, compare them with the
 * system's zip and unzip commands, or load the weights that come with the game.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "frame/data/DataManager.h"
#include "frame/data/OwnResources.h"
#include "frame/data/ZipManager.h"
#include "support/Process.h"
#include "support/WorkingFolder.h"

using namespace std::string_view_literals;
using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::StartsWith;
using testing::ThrowsMessage;

using StageLoading = OwnResources;

TEST_F(StageLoading, ReadsTheFirstEntryOfWhatTheZipCommandWrote) {
    // The three leading bytes are a UTF-8 byte order mark, which the loader has to skip before it
    // parses.
    platform::WriteFileWhole(folder / "Data/Stage/first", "\xEF\xBB\xBF{\"limit_Move\": 20}");
    platform::WriteFileWhole(folder / "Data/Stage/second", "{\"limit_Move\": 5}");
    // The order on the command line is the order in the archive, so a limit of 20 shows that the
    // first entry was read and 5 would show the second.
    ASSERT_EQ(
        RunCommand(fmt::format("cd {}/Data/Stage && zip -P {} 7.zip first second", folder.Path().c_str(), kPassword))
            .exitCode,
        0);
    EXPECT_EQ(DataManager::LoadStage(7, 3).value().limit_Move, 20);
    // A stage without an archive is an empty result and not an exception.
    EXPECT_FALSE(DataManager::LoadStage(8));
}

TEST_F(StageLoading, AnErrorNamesTheResource) {
    // Four different failures follow: an unusable item, a wrong password, a text one byte over the
    // unzip limit, and one a byte over the stage limit, as 2 + (max - 1) is max + 1.
    Supply("Data/Stage/1", R"({"items": ["Pear"]})");
    SupplyArchive("Data/Stage/2", platform::ZipOneEntry("text", "{}", "another password"));
    Supply("Data/Stage/3", std::string(platform::kMaxUnzippedSize + 1, ' '));
    Supply("Data/Stage/4", "{}" + std::string(DataManager::kMaxStageFileSize - 1, ' '));
    for (int stage : {1, 2, 3, 4}) {
        EXPECT_THAT([&] { DataManager::LoadStage(stage); },
                    ThrowsMessage<std::runtime_error>(StartsWith(fmt::format("Data/Stage/{}: ", stage))));
    }

    Supply("Data/Stage/Item/MysteryData", "[");
    Supply("Data/Stage/Item/S_TreeData", "[");
    // The same broken text throws for the mystery data but gives an empty result for the trees.
    EXPECT_THROW(DataManager::LoadMysteryData(), std::runtime_error);
    EXPECT_FALSE(DataManager::LoadSTreeData());
}

TEST_F(StageLoading, AStageMayHoldAsMuchAsTheLargestFile) {
    // The JSON takes 17 bytes, so with the blanks the text is exactly as long as the limit allows.
    Supply("Data/Stage/5", "{\"limit_Move\": 5}" + std::string(DataManager::kMaxStageFileSize - 17, ' '));
    EXPECT_EQ(DataManager::LoadStage(5).value().limit_Move, 5);
}

TEST(StageFiles, OnlyARegularFileOfAStagesSizeIsRead) {
    const TempDir folder;
    const std::string fifo = folder / "fifo";
    // Opening a FIFO for reading normally waits for a writer, so the test would hang if the kind
    // of file were not checked first.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string largest = folder / "largest.txt";
    platform::WriteFileWhole(largest, std::string(DataManager::kMaxStageFileSize, ' '));
    EXPECT_EQ(DataManager::ReadStageFile(largest).value().size(), DataManager::kMaxStageFileSize);
    EXPECT_FALSE(DataManager::ReadStageFile(folder / "missing.txt"));

    const std::string larger = folder / "larger.txt";
    platform::WriteFileWhole(larger, std::string(DataManager::kMaxStageFileSize + 1, ' '));
    const std::pair<std::string, std::string> refused[] = {
        {larger, larger + ": is larger than 1048576 bytes"},
        {"/dev/zero", "/dev/zero: is not a regular file"},
        {fifo, fifo + ": is not a regular file"},
        {folder.Path(), folder.Path().string() + ": is not a regular file"},
    };
    for (const auto& [path, message] : refused) {
        EXPECT_THAT([&] { DataManager::ReadStageFile(path); }, ThrowsMessage<std::runtime_error>(message));
    }
}

TEST(StageSaving, CreatesTheFolderOfTheSet) {
    const WorkingFolder folder;
    // The set number 1 selects the folder B, which does not exist yet in the fresh working folder.
    DataManager::SaveStage(12, Stage{}, 1);
    EXPECT_THAT(platform::ReadFile(folder / "Assets/Data/Stage/B/12.txt").value(),
                StartsWith("\xEF\xBB\xBF{\n\"isUseGravity\":false,\n"));
}

TEST(ZipManager, TheZipCodeSpellsUtf16AndAByteOrderMarkNamesTheEncoding) {
    const auto unzip = [](std::string_view bytes) {
        // The code lists the bytes of the password as UTF-16 with the low byte first: 70 00 is p
        // and 6A 00 is j. The single digit left at the end is ignored.
        return ZipManager::UnZipText(platform::ZipOneEntry("text", bytes, "pj"), "70006A00f");
    };
    EXPECT_EQ(unzip("\xEF\xBB\xBFé"), "é");
    // The mark FF FE means low byte first, so C4 BC is U+BCC4, and the last four bytes are one
    // surrogate pair. The sv suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(unzip("\xFF\xFE\xE9\x00\xC4\xBC\x3D\xD8\x00\xDE"sv), "é별😀");
    // Half a surrogate pair at the end becomes the replacement character instead of an error.
    EXPECT_EQ(unzip("\xFE\xFF\x00\xE9\xD8\x3D"sv), "é\uFFFD");
    EXPECT_THROW(ZipManager::UnZipText(platform::ZipOneEntry("text", "", ""), "7g00"), std::exception);
}

TEST(ZipManager, TheUnzipCommandReadsWhatItWrote) {
    const TempDir folder;
    // The source does not exist yet, which Zip reports by returning false.
    EXPECT_FALSE(ZipManager::Zip(folder / "in/a.txt", folder / "a.zip", "secret"));
    platform::WriteFileWhole(folder / "in/a.txt", "text");
    EXPECT_TRUE(ZipManager::Zip(folder / "in/a.txt", folder / "a.zip", "secret"));
    EXPECT_EQ(RunCommand(fmt::format("unzip -p -P secret {}/a.zip a.txt", folder.Path().c_str())).output, "text");
}

TEST(ShippedWeights, EverySettingHasAWholeRowThatCanBeDrawnFrom) {
    const DataApp app;
    MysteryData mystery = DataManager::LoadMysteryData().value();
    S_TreeData trees = DataManager::LoadSTreeData().value();
    // The totals are filled in by InitTotal, so it has to run before they are checked. A draw by
    // weight needs a total above zero.
    mystery.InitTotal();
    trees.InitTotal();
    EXPECT_THAT(mystery.List_Prob, AllOf(testing::SizeIs(10), Each(testing::SizeIs(22))));
    EXPECT_THAT(trees.List_Prob, AllOf(testing::SizeIs(5), Each(testing::SizeIs(15))));
    EXPECT_THAT(mystery.totalonlyItem, Each(Gt(0)));
    EXPECT_THAT(trees.total, Each(Gt(0)));
}
