/*
 * Takes the folder's lock in steps whose order matters: open the lock file, identify it, look for
 * it among the locks this process already has, and only then ask the system. Asking first would
 * make a second lock in the same process look like another running copy. Each lock object shares
 * ownership of the open file, and closing that file ends the lock.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/About.h"
#include "platform/Descriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Device and inode identify the lock file however the path to it was spelled.
struct Hold {
    explicit Hold(int descriptor) : file(descriptor) {}

    Descriptor file;
    dev_t device = 0;
    ino_t inode = 0;
};

/// The folders this process holds. A forked copy shares them, as it shares the open file.
std::vector<std::weak_ptr<Hold>>& Holds() {
    static std::vector<std::weak_ptr<Hold>> holds;
    return holds;
}

void GoWithout(const fs::path& folder, int code) {
    LogWarning(fmt::format("{} cannot be locked ({}); another copy of the game could save over this one's progress",
                           folder.string(), std::strerror(code)));
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Opened for reading only, which is all a lock needs; not through a link, and without waiting on a pipe.
    const fs::path path = folder / kFileName;
    auto hold =
        std::make_shared<Hold>(open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat status {};
    // When the open fails, fstat is not reached, so errno still tells why. A folder that could not
    // be created also ends up here.
    if (!hold->file.IsOpen() || fstat(hold->file.Get(), &status) != 0) {
        GoWithout(folder, errno);
        return;
    }
    hold->device = status.st_dev;
    hold->inode = status.st_ino;

    std::vector<std::weak_ptr<Hold>>& holds = Holds();
    std::erase_if(holds, [](const std::weak_ptr<Hold>& held) { return held.expired(); });
    // On a match the file just opened is closed again on return. That leaves the first lock in
    // place, since flock ties a lock to its own opening of the file.
    for (const std::weak_ptr<Hold>& weak : holds) {
        if (std::shared_ptr<Hold> held = weak.lock();
            held && held->device == hold->device && held->inode == hold->inode) {
            m_hold = std::move(held);
            return;
        }
    }
    if (flock(hold->file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            GoWithout(folder, errno);
            return;
        }
        throw DataUnavailable(fmt::format("{} is in use by another copy of {}: close that one, then start again",
                                          folder.string(), ProductName()));
    }
    // The list keeps only a weak reference, so it does not prolong the lock.
    holds.push_back(hold);
    m_hold = std::move(hold);
}

}  // namespace platform
