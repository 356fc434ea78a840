#pragma once

#include <string_view>

namespace platform {

/// Keeps `Log` silent, but not the warnings and errors: for tools that launch the game over and over.
inline bool isLogQuiet = false;

/// Each writes one line to standard error.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace platform
