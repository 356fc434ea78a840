#pragma once

#include <string_view>

namespace platform {

/// Each writes one line to standard error.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace platform
