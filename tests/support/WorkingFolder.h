#pragma once

#include <filesystem>

#include "support/TempDir.h"

/// A temporary folder that is the working folder of this process for as long as it lives.
class WorkingFolder : public TempDir {
public:
    WorkingFolder() { std::filesystem::current_path(Path()); }
    ~WorkingFolder() { std::filesystem::current_path(m_before); }

private:
    std::filesystem::path m_before = std::filesystem::current_path();
};
