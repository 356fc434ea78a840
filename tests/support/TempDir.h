/*
 * Makes a uniquely named directory under the system's temporary path and deletes the whole tree in
 * its destructor, with copying disabled so that one object owns that deletion.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

/// A new empty folder that is removed, with all it holds, when this object goes.
class TempDir {
public:
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "threematch-XXXXXX";
        // mkdtemp overwrites the six X's in place, so `name` is the real path only after this
        // call.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        m_path = name;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
