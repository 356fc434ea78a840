#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace platform {

/// The player's data cannot be used as it stands, and the game stops before it has changed any of it. The message is
/// fit for the player: it names the folder or file and says why.
struct DataUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every other process off a data folder while it lives, so that two running copies of the game never save over
/// each other's progress: each writes the whole store from memory. The lock is the system's own, on a file inside the
/// folder, so it goes with the process also when that is killed. Taken again within one process, the hold is shared,
/// and it ends with the last of them.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "in-use.lock";

    /// Creates the folder when it is missing. Throws `DataUnavailable` when another process holds it. Where no lock
    /// can be had (a folder that cannot be written, a file system without locks) it goes without, after a warning.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    std::shared_ptr<const void> m_hold;
};

}  // namespace platform
