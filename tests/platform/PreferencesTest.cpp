/*
 * Exercises the store of named texts through its file: what is saved, what is refused, and what
 * happens to damaged content. A store reads its file when constructed, Set and Delete change it in
 * memory, and Save writes it out, so most tests open a second store to see what reached the disk.
 * A file that cannot be read as a whole is set aside under a numbered ".unreadable" name, while
 * one with single bad entries is copied to a numbered ".copy" name before they are dropped. Later
 * tests make writes fail, kill a writer midway and damage the file at random.
 */
#include <atomic>
#include <random>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/Damage.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Opens a store of its own, so entries already in the folder are kept and an unreadable file is
// dealt with on the way.
void Store(const fs::path& folder, const std::string& name, const std::string& value) {
    Preferences store(folder);
    store.Set(name, value);
    ASSERT_TRUE(store.Save());
}

TEST(Preferences, KeepsWhatWasSavedAndOnlyThat) {
    const TempDir temp;
    const fs::path folder = temp / "not/there/yet";
    Preferences store(folder);
    store.Set("kept", "two\nlines, \"quoted\", 한글");
    store.Set("empty", "");
    store.Set("deleted", "1");
    ASSERT_TRUE(store.Save());
    store.Delete("deleted");
    ASSERT_TRUE(store.Save());
    // Never saved, so the store opened below must not see it.
    store.Set("unsaved", "1");

    const Preferences reopened(folder);
    EXPECT_EQ(reopened.Get("kept"), "two\nlines, \"quoted\", 한글");
    // An empty text is a value and must stay distinct from an absent entry, which gives nullopt.
    EXPECT_EQ(reopened.Get("empty"), "");
    EXPECT_EQ(reopened.Get("deleted"), std::nullopt);
    EXPECT_EQ(reopened.Get("unsaved"), std::nullopt);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(folder).Get("kept"), std::nullopt);
    // The file left by DeleteAll must be one the store can read, not one it sets aside.
    EXPECT_FALSE(fs::exists(store.File().string() + ".unreadable-1"));
}

TEST(Preferences, WritesNothingWhenNothingChanged) {
    const TempDir temp;
    Store(temp.Path(), "coins", "5");
    Preferences store(temp.Path());
    // With the file gone, any write at all would show up in the folder.
    fs::remove(store.File());

    store.Set("coins", "5");
    store.Delete("absent");
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

TEST(Preferences, SetsEveryUnreadableFileAsideUnderANameOfItsOwn) {
    const TempDir temp;
    const std::string file = Preferences(temp.Path()).File();
    // An empty file, JSON cut short, two valid documents that are not objects, and nesting so deep
    // that a parser recursing once per bracket could run out of stack.
    const std::string contents[] = {"", R"({"coins": "5)", "[]", "5", std::string(100'000, '[')};
    for (const std::string& content : contents) {
        WriteFileWhole(file, content);
        CaptureStderr();
        // Opening sets the bad file aside and saving puts a good one in its place, which the next
        // round overwrites with other bad content.
        Store(temp.Path(), "stars", "3");
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("set aside"));
        EXPECT_EQ(Preferences(temp.Path()).Get("stars"), "3");
    }
    for (std::size_t i = 0; i < std::size(contents); ++i) {
        // Each file must have got the next free number, 1 to 5, with its bytes unchanged; a reused
        // name would have lost an earlier one.
        EXPECT_EQ(ReadFile(file + ".unreadable-" + std::to_string(i + 1)), contents[i]);
    }
}

// Nothing stands in the way of such a store: it can be neither read nor written.
TEST(Preferences, AFolderThatCannotBeReachedIsNamedForWhatKeepsItOut) {
    const TempDir temp;
    // The relative target makes the link point to itself, so resolving it never ends.
    fs::create_directory_symlink("loop", temp / "loop");
    const std::pair<fs::path, std::errc> cases[] = {
        {temp / std::string(300, 'a'), std::errc::filename_too_long},
        {temp / "loop", std::errc::too_many_symbolic_link_levels},
    };
    for (const auto& [folder, cause] : cases) {
        try {
            const Preferences store(folder);
            // Reached only when the constructor did not throw. Taking an unreachable folder for an
            // empty one would make a player's saved data look lost.
            ADD_FAILURE() << folder << " was taken as a first launch";
        } catch (const DataUnavailable& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::make_error_code(cause).message())) << folder;
            // The message must give the system's own reason and not blame some file that blocks
            // the path.
            EXPECT_THAT(error.what(), Not(HasSubstr("in the way"))) << folder;
        }
    }
}

TEST(Preferences, AnEntryThatHoldsNoTextIsDroppedAloneWithAMessage) {
    const TempDir temp;
    const std::string file = Preferences(temp.Path()).File();
    for (const std::string value : {"5", "null", "true", "[\"5\"]", R"({"coins": "5"})"}) {
        // The odd entry stands between two good ones, so a reader that stops at it would lose
        // "time".
        WriteFileWhole(file, R"({"game": "saved", "odd": )" + value + R"(, "time": "kept"})");
        CaptureStderr();
        const Preferences store(temp.Path());
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("odd")) << value;
        EXPECT_EQ(store.Get("game"), "saved") << value;
        EXPECT_EQ(store.Get("time"), "kept") << value;
        EXPECT_EQ(store.Get("odd"), std::nullopt) << value;
    }
    EXPECT_FALSE(fs::exists(file + ".unreadable-1"));
    // As for a value that cannot be read, the file as it was is kept.
    EXPECT_THAT(ReadFile(file + ".copy-1").value(), HasSubstr(R"("odd": 5)"));
}

TEST(Preferences, AnEntryThatIsNoValidTextIsDroppedAloneAndOnlyOnce) {
    // Each entry below stands between two good ones; the second column is what names it in the warning.
    const std::pair<std::string, std::string> entries[] = {
        {"\"odd\": \"ab\xff\"", "\"odd\""},         // a byte that is never UTF-8
        {"\"odd\": \"\xc3\"", "\"odd\""},           // a sequence cut short
        {"\"odd\": \"\xc0\xaf\"", "\"odd\""},       // an overlong one
        {"\"odd\": \"\xed\xa0\x80\"", "\"odd\""},   // a surrogate
        {"\"o\xff\": \"5\"", "\"o\xef\xbf\xbd\""},  // in the name
        {"\"odd\": 5", "\"odd\""},                  // no text at all
    };
    for (const auto& [entry, name] : entries) {
        // A fresh folder for each entry lets the numbering of copies start at 1 again.
        const TempDir temp;
        const std::string file = Preferences(temp.Path()).File();
        const std::string content = "{\"game\": \"saved\",\n" + entry + ",\n\"time\": \"kept\"}";
        WriteFileWhole(file, content);
        // Only the first launch may warn. It must also take the entry out of the file, or the
        // second and third would find it and warn again.
        for (int launch = 1; launch <= 3; ++launch) {
            CaptureStderr();
            const Preferences store(temp.Path());
            const std::string said = GetCapturedStderr();
            // A bad byte in a name appears in the warning as the replacement character U+FFFD, the
            // bytes EF BF BD in the table.
            EXPECT_EQ(said.find(name) != std::string::npos, launch == 1) << entry << said;
            EXPECT_EQ(store.Get("game"), "saved") << entry;
            EXPECT_EQ(store.Get("time"), "kept") << entry;
            EXPECT_EQ(store.Get("odd"), std::nullopt) << entry;
        }
        // The copy must hold the original bytes, bad entry included, and the later launches must
        // not add another.
        EXPECT_EQ(ReadFile(file + ".copy-1"), content) << entry;
        EXPECT_FALSE(fs::exists(file + ".copy-2")) << entry;
        EXPECT_FALSE(fs::exists(file + ".unreadable-1")) << entry;
    }
}

// A byte order mark, as some editors put before what they save, is no reason to lose the whole store: the reader
// takes the file with one.
TEST(Preferences, AStoreThatStartsWithAByteOrderMarkLosesOnlyItsBadEntry) {
    const TempDir temp;
    const std::string file = Preferences(temp.Path()).File();
    // The first three bytes are the UTF-8 byte order mark. The search for bad entries has to cope
    // with it as the reader does, or the whole file would be set aside.
    WriteFileWhole(file, "\xEF\xBB\xBF{\"game\": \"saved\", \"odd\": \"ab\xff\", \"time\": \"kept\"}");
    CaptureStderr();
    const Preferences store(temp.Path());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("\"odd\""));
    EXPECT_EQ(store.Get("game"), "saved");
    EXPECT_EQ(store.Get("time"), "kept");
    EXPECT_EQ(store.Get("odd"), std::nullopt);
    EXPECT_FALSE(fs::exists(file + ".unreadable-1"));
}

TEST(Preferences, CopiesKeptAsideOutliveLaterSavesAndCopies) {
    const TempDir temp;
    Preferences store(temp.Path());
    for (const char* value : {"first", "second"}) {
        store.Set("game", value);
        store.Save();
        // Copies the file just saved, so copy 1 holds "first" and must still do so after the
        // second save and copy.
        store.KeepCopy();
    }
    EXPECT_THAT(ReadFile(store.File().string() + ".copy-1").value(), HasSubstr("first"));
    EXPECT_THAT(ReadFile(store.File().string() + ".copy-2").value(), HasSubstr("second"));
}

TEST(Preferences, AWriteThatRunsOutOfRoomIsReportedKeepsTheOldStoreAndIsTriedAgain) {
    const TempDir temp;
    Store(temp.Path(), "game", "old");
    Preferences store(temp.Path());
    // Larger than the 4096 bytes allowed below, so the write is bound to fail partway.
    const std::string large(10'000, 'x');
    store.Set("game", large);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays, so that the process may raise the limit
    // again.
    const rlimit tight{4096, usual.rlim_max};
    // By default this signal ends the process when a file outgrows the limit. Ignored, it leaves
    // the write to fail with an error that Save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = store.Save();
    // The limit applies to the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(GetCapturedStderr(), HasSubstr(store.File().string()));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.LastWriteFailed());
    // The failed write must not have touched the old file, which a fresh store still reads.
    EXPECT_EQ(Preferences(temp.Path()).Get("game"), "old");

    // Nothing was set in between, so a failed save has to leave the change marked as unsaved for
    // this call to write it.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.LastWriteFailed());
    EXPECT_EQ(Preferences(temp.Path()).Get("game"), large);
}

TEST(Preferences, NeverWritesAStoreLargerThanItWouldRead) {
    const TempDir temp;
    Preferences store(temp.Path());
    store.Set("game", "");
    ASSERT_TRUE(store.Save());
    // Measured with an empty value, the file's size is everything but the value. Each "x" adds one
    // byte, so a value of this length fills the file to the limit exactly.
    const std::size_t room = Preferences::kMaxFileSize - fs::file_size(store.File());
    const std::string largest(room, 'x');
    store.Set("game", largest);
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(fs::file_size(store.File()), Preferences::kMaxFileSize);
    EXPECT_EQ(Preferences(temp.Path()).Get("game"), largest);

    // One byte more than fits: Save must refuse and leave the file from the save before.
    store.Set("game", largest + "x");
    CaptureStderr();
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("would be larger than"));
    EXPECT_TRUE(store.LastWriteFailed());
    EXPECT_EQ(Preferences(temp.Path()).Get("game"), largest);
}

TEST(Preferences, AWriterKilledAtAnyInstantLeavesAWholeStoreNoOlderThanItsLastSave) {
    const TempDir temp;
    // One letter per version, repeated, so that a value mixed from two versions would not compare
    // equal.
    const auto bulk = [](int version) { return std::string(60'000, static_cast<char>('a' + version % 26)); };
    // A shared mapping, because the child's writes to ordinary memory would not reach the parent,
    // and this one outlives the killed child.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& acknowledged = *new (shared) std::atomic<int>(0);

    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // Versions go on from the last acknowledged one, so the numbers keep rising from round to
        // round.
        const int before = acknowledged;
        ChildProcess writer([&] {
            Preferences store(temp.Path());
            for (int version = before + 1;; ++version) {
                store.Set("bulk", bulk(version));
                store.Set("version", std::to_string(version));
                // Set only after Save has returned true, so the parent counts no version that
                // might not be on disk.
                if (store.Save()) acknowledged = version;
            }
        });
        // At least one save of this round must be through, or the kill might hit a writer that has
        // not begun.
        ASSERT_TRUE(Eventually([&] { return acknowledged > before; }));
        // Waits up to 3 milliseconds more, so that the kill falls at different points of a save.
        usleep(random() % 3000);
        writer.Stop(SIGKILL);

        const Preferences store(temp.Path());
        const int version = std::stoi(store.Get("version").value_or("-1"));
        // The version read may be newer than the acknowledged one, since the kill can come between
        // the save and the note of it. It must not be older; a missing entry counts as -1 and
        // fails.
        ASSERT_GE(version, acknowledged) << "round " << round;
        ASSERT_TRUE(store.Get("bulk") == bulk(version)) << "round " << round;
    }
    // Leaves room for the store and one other entry, so leftovers of 300 killed writers must not
    // add up.
    EXPECT_LE(std::distance(fs::directory_iterator(temp.Path()), {}), 2) << "temporary files pile up";
    munmap(shared, sizeof acknowledged);
}

TEST(Preferences, ADamagedFileIsEitherReadOrKeptUntouched) {
    const TempDir temp;
    Store(temp.Path(), "0cc175b9c0f1b6a8", "c2F2ZWQgZ2FtZQ==");
    Store(temp.Path(), "92eb5ffee6ae2fec", "dGltZQ==");
    const std::string file = Preferences(temp.Path()).File();
    const std::string aside = file + ".unreadable-1";
    const std::string copy = file + ".copy-1";
    const std::string intact = ReadFile(file).value();

    // The fixed seed makes the rounds repeat the same damage on each run.
    std::mt19937 random(2);
    // One capture spans all rounds, to keep their many warnings out of the test's output.
    CaptureStderr();
    for (int round = 0; round < 300; ++round) {
        const std::string damaged = Damaged(intact, random);
        WriteFileWhole(file, damaged);
        const Preferences store(temp.Path());
        // Set aside whole, or copied before the entries that could not be read were dropped from it.
        EXPECT_EQ(ReadFile(fs::exists(aside) ? aside : fs::exists(copy) ? copy : file), damaged);
        // Removed so that the next round's file gets number 1 again, which is the name looked for
        // above.
        fs::remove(aside);
        fs::remove(copy);
    }
    GetCapturedStderr();
}

}  // namespace
}  // namespace platform
