#pragma once

#include <mutex>
#include <set>
#include <utility>

#include "pack/Files.h"

namespace pack {

/// The resources folder during one run. Files that are already up to date are left untouched, and any thread may write.
class Output {
public:
    explicit Output(Path folder) : m_folder(std::move(folder)) {}

    /// `name` is relative to the folder: "Art/sprites.txt".
    void Write(const std::string& name, std::string_view bytes);
    void Copy(const std::string& name, const Path& source) { Write(name, ReadFile(source)); }

    /// Ends the run: removes what earlier runs wrote and this one did not. Other files in the folder are left alone.
    void RemoveStale();

private:
    Path m_folder;
    std::mutex m_mutex;
    std::set<std::string> m_written;
};

}  // namespace pack
