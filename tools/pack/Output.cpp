#include "pack/Output.h"

#include <fstream>
#include <stdexcept>

namespace pack {
namespace {

/// Lists every file that the packer has put in the folder, a name to a line.
constexpr const char* kManifest = ".packed";

}  // namespace

void Output::Write(const std::string& name, std::string_view bytes) {
    const Path file = m_folder / name;
    const std::scoped_lock lock(m_mutex);
    if (!m_written.insert(name).second) throw std::runtime_error(name + ": two assets make this resource");
    if (std::filesystem::exists(file) && ReadFile(file) == bytes) return;
    ReplaceFile(file, [&](const Path& temporary) { WriteFile(temporary, bytes); });
    // Noted at once, so that the file is not forgotten if this run fails later on.
    std::ofstream(m_folder / kManifest, std::ios::app) << name << '\n';
}

void Output::RemoveStale() {
    std::ifstream earlier(m_folder / kManifest);
    for (std::string name; std::getline(earlier, name);) {
        if (!m_written.contains(name)) std::filesystem::remove(m_folder / name);
    }
    std::string manifest;
    for (const std::string& name : m_written) manifest += name + '\n';
    ReplaceFile(m_folder / kManifest, [&](const Path& temporary) { WriteFile(temporary, manifest); });
}

}  // namespace pack
