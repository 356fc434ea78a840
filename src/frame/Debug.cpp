/*
 * Passes messages to the platform's log while their switch is on; an exception is logged as an
 * error with its what() text, under its own switch.
 */
#include "frame/Debug.h"

#include "platform/Log.h"

namespace Util::Debug {

void Log(std::string_view message) {
    if (bLog) platform::Log(message);
}

void LogWarning(std::string_view message) {
    if (bLogWarning) platform::LogWarning(message);
}

void LogError(std::string_view message) {
    if (bLogError) platform::LogError(message);
}

void LogException(const std::exception& exception) {
    if (bLogException) platform::LogError(exception.what());
}

}  // namespace Util::Debug
