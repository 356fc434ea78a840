#pragma once

#include <exception>
#include <string_view>

/// The developer's log. Each level has its own switch, and all are off in the shipped game.
namespace Util::Debug {

inline bool bLog = false;
inline bool bLogWarning = false;
inline bool bLogError = false;
inline bool bLogException = false;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

}  // namespace Util::Debug
