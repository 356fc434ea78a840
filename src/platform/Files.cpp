#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/Descriptor.h"
#include "platform/Environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// On failure `errno` says why.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Get(), bytes.data(), bytes.size()));
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

fs::path HomeFolder() {
    if (const std::string home = Environment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

/// A folder of the desktop's base directory convention, under which a relative path counts as not set.
fs::path BaseFolder(const char* variable, const char* underHome) {
    const fs::path folder = Environment(variable);
    return folder.is_absolute() ? folder : HomeFolder() / underHome;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;

    std::string bytes;
    std::array<char, 1 << 16> piece;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), piece.data(), piece.size()))) {
        if (count < 0) return std::nullopt;
        bytes.append(piece.data(), count);
    }
    return bytes;
}

std::optional<std::string> ReadFileUpTo(const fs::path& path, std::size_t maxSize) {
    try {
        return ReadExistingFileUpTo(path, maxSize);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadExistingFileUpTo(const fs::path& path, std::size_t maxSize) {
    const auto failure = [&] {
        return std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    };
    // Without waiting: opening a pipe for reading would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw failure();
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) throw failure();
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(path.string() + ": is not a regular file");
    const auto tooLarge = [&] {
        return std::runtime_error(fmt::format("{}: is larger than {} bytes", path.string(), maxSize));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) throw tooLarge();

    // It may grow while it is read.
    std::string bytes;
    std::array<char, 1 << 16> piece;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), piece.data(), piece.size()))) {
        if (count < 0) throw failure();
        bytes.append(piece.data(), count);
        if (bytes.size() > maxSize) throw tooLarge();
    }
    return bytes;
}

void WriteFileWhole(const fs::path& path, std::string_view bytes) {
    const auto failure = [&](int code) {
        return std::system_error(code, std::generic_category(), "cannot write " + path.string());
    };

    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folderPath, error);
    if (error) throw failure(error.value());
    const Descriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) throw failure(errno);

    // The temporary name is fixed, so that killed writers leave no growing litter. The lock keeps two running copies of
    // the game from filling it at once; a file system without locks just goes without. Whatever stands under that name
    // is removed and the file made anew, since a pipe there would never take the bytes and a link would send them
    // elsewhere: the folder may be shared.
    TEMP_FAILURE_RETRY(flock(folder.Get(), LOCK_EX));
    const std::string temporary = path.string() + ".tmp";
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) throw failure(errno);
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen()) throw failure(errno);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(temporary.c_str());
        throw failure(code);
    }
    // Makes the new name survive a power cut. Not every file system can, and the file is in place either way.
    fsync(folder.Get());
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    // Without waiting: opening a pipe for writing would wait for a reader. Nor through a link, which may lead out of
    // the folder.
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return WriteAll(file, bytes);
}

fs::path UserDataFolder() {
    return BaseFolder("XDG_DATA_HOME", ".local/share") / "threematch";
}

fs::path DownloadFolder() {
    // The desktop records the folder's translated name in a line like XDG_DOWNLOAD_DIR="$HOME/Descargas".
    constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::istringstream lines(ReadFile(BaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kKey)) continue;
        const std::string folder = line.substr(kKey.size(), line.find('"', kKey.size()) - kKey.size());
        if (folder.starts_with(kHome)) return HomeFolder() / folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return HomeFolder() / "Downloads";
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
