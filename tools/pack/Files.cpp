/*
 * Reads, writes and lists files for the packer, turning failures to open or write into exceptions
 * that name the file. ReplaceFile leaves either a complete file or no change at the target.
 */
#include "pack/Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

namespace pack {
namespace {

namespace fs = std::filesystem;

std::vector<Path> List(const Path& folder, const std::function<bool(const fs::directory_entry&)>& wanted) {
    std::vector<Path> found;
    if (!fs::is_directory(folder)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (wanted(entry)) found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes runs agree.
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a late write error still shows in the check below.
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

void ReplaceFile(const Path& file, const std::function<void(const Path&)>& write) {
    static std::atomic<int> serial;
    fs::create_directories(fs::absolute(file).parent_path());
    // Process id and counter keep concurrent writers apart. The same folder keeps the rename
    // within one file system.
    const Path temporary =
        file.parent_path() / fmt::format("tmp-{}-{}-{}", getpid(), serial++, file.filename().c_str());
    try {
        write(temporary);
        fs::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        // A failed removal must not replace the exception being passed on.
        fs::remove(temporary, ignored);
        throw;
    }
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    return List(folder,
                [&](const auto& entry) { return entry.is_regular_file() && entry.path().extension() == extension; });
}

std::vector<Path> ListFolders(const Path& folder) {
    return List(folder, [](const auto& entry) { return entry.is_directory(); });
}

}  // namespace pack
