/*
 * Checks the ZIP reader and writer against the zip and unzip commands in both directions, then
 * without them on an archive with no entries, a size limit and random damage. The command tests
 * pass data through files in a temporary folder of their own, so no test depends on another.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Zip.h"
#include "support/Damage.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Longer than one piece of the reader.
std::string Rows() {
    std::string rows;
    for (int i = 0; i < 400; ++i) rows += fmt::format("{}|행 {}\n", i, i * i);
    return rows;
}

TEST(Zip, ReadsTheFirstEntryOfWhatTheZipCommandWrote) {
    const TempDir temp;
    // The zip command is given z.txt first although a.txt sorts before it, so a reader that chose
    // by name would return "second".
    WriteFileWhole(temp / "z.txt", Rows());
    WriteFileWhole(temp / "a.txt", "second");
    for (const char* level : {"-0", "-9"}) {
        // level + 1 steps past the dash, so "-9" packs into 9.zip. Each level needs an archive
        // name of its own, because zip adds to an archive that already exists. Level 0 stores the
        // entry and level 9 deflates it, so both forms are read.
        const std::string archive =
            RunCommand(fmt::format("cd '{}' && zip -q {} -P secret {}.zip z.txt a.txt && cat {}.zip",
                                   temp.Path().string(), level, level + 1, level + 1))
                .output;
        EXPECT_EQ(UnzipFirstEntry(archive, "secret"), Rows()) << level;
        EXPECT_THROW(UnzipFirstEntry(archive, "wrong"), std::runtime_error);
        EXPECT_THROW(UnzipFirstEntry(archive, ""), std::runtime_error);
    }
}

TEST(Zip, TheUnzipCommandReadsWhatWeWriteOnlyWithThePassword) {
    const TempDir temp;
    const std::string file = temp / "out.zip";
    for (const std::string& content : {Rows(), std::string("x"), std::string()}) {
        WriteFileWhole(file, ZipOneEntry("table.txt", content, "secret"));
        const CommandResult result = RunCommand("unzip -p -P secret " + file + " table.txt");
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output, content);
    }
    WriteFileWhole(file, ZipOneEntry("table.txt", Rows(), "secret"));
    EXPECT_NE(RunCommand("unzip -p -P wrong " + file + " 2>&1").exitCode, 0);
}

TEST(Zip, AnArchiveWithoutEntriesGivesNothingButAnEmptyFileIsAnError) {
    // Four bytes of signature and 18 zero bytes make the 22-byte end record that a ZIP archive
    // without entries consists of.
    EXPECT_EQ(UnzipFirstEntry("PK\5\6" + std::string(18, '\0'), "secret"), std::nullopt);
    EXPECT_THROW(UnzipFirstEntry("", "secret"), std::runtime_error);
}

TEST(Zip, RefusesContentOverTheLimit) {
    const std::string archive = ZipOneEntry("bomb", std::string(100'000, '\0'), "secret");
    // The limit is inclusive: 100,000 bytes pass at a limit of 100,000 and are refused at 99,999.
    EXPECT_EQ(UnzipFirstEntry(archive, "secret", 100'000).value().size(), 100'000u);
    EXPECT_THAT([&] { UnzipFirstEntry(archive, "secret", 99'999); },
                ThrowsMessage<std::runtime_error>(HasSubstr("more than")));
}

TEST(Zip, ADamagedArchiveNeverGivesOtherContent) {
    const std::string content = Rows().substr(0, 200);
    const std::string archive = ZipOneEntry("table.txt", content, "secret");
    std::mt19937 random(3);
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        try {
            // Damage may make the archive look empty, so value_or lets nullopt count as an
            // acceptable answer. What fails is a returned text that differs from the one packed.
            EXPECT_EQ(UnzipFirstEntry(Damaged(archive, random), "secret").value_or(content), content);
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Without this the loop would also pass if no round were ever refused.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace platform
