/*
 * Holds the folder's lock in a child process to see it refused elsewhere, then freed by that
 * process's death.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, IsRefusedWhileAnotherProcessHoldsItAndFreedWhenThatOneIsKilled) {
    const TempDir temp;
    const fs::path folder = temp / "data";
    ChildProcess holder([&] {
        const DataFolderLock lock(folder);
        // Written only once the lock is taken, so the parent that sees this file knows the lock is
        // held.
        WriteFileWhole(temp / "held", "");
        pause();
    });
    ASSERT_TRUE(Eventually([&] { return fs::exists(temp / "held"); }));
    EXPECT_THROW(DataFolderLock{folder}, DataUnavailable);

    // SIGKILL runs no destructor, so the lock must go with the process itself.
    holder.Stop(SIGKILL);
    const DataFolderLock lock(folder);
    // Taken again in the same process, as a relaunch does.
    EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
}  // namespace platform
