/*
 * Puts pipes and symbolic links where the file functions are about to write. A whole-file write
 * must replace such an obstacle at its temporary name, while an append must refuse it and succeed
 * only on a regular file.
 */
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The game's files may lie in a folder that others share.
TEST(Files, WhatStandsInPlaceOfTheTemporaryFileOrOfAnAppendedOneNeitherHoldsUpNorMisleadsAWrite) {
    const TempDir temp;
    const fs::path file = temp.Path() / "saved.json", elsewhere = temp.Path() / "elsewhere.txt";
    WriteFileWhole(elsewhere, "untouched");
    const std::function<void(const fs::path&)> kinds[] = {
        [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
        [&](const fs::path& at) { fs::create_symlink(elsewhere, at); },
    };
    for (const auto& make : kinds) {
        make(file.string() + ".tmp");
        WriteFileWhole(file, "new");
        EXPECT_EQ(ReadFile(file), "new");
        // symlink_status does not follow links, so a link left in place of the file would fail
        // here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(ReadFile(elsewhere), "untouched");
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".tmp")));
    }

    const fs::path events = temp.Path() / "events.jsonl";
    // Nobody reads this pipe, so an ordinary blocking open for writing would hang the test.
    ASSERT_EQ(mkfifo(events.c_str(), 0600), 0);
    EXPECT_FALSE(AppendToFile(events, "a line\n"));
    fs::remove(events);
    // The second target does not exist: an append that followed the link would create it.
    for (const fs::path& target : {elsewhere, temp.Path() / "nowhere"}) {
        fs::create_symlink(target, events);
        EXPECT_FALSE(AppendToFile(events, "a line\n"));
        fs::remove(events);
    }
    EXPECT_EQ(ReadFile(elsewhere), "untouched");
    EXPECT_FALSE(fs::exists(temp.Path() / "nowhere"));
    EXPECT_TRUE(AppendToFile(events, "a line\n") && AppendToFile(events, "another\n"));
    EXPECT_EQ(ReadFile(events), "a line\nanother\n");
}

}  // namespace
}  // namespace platform
