#include "frame/Debug.h"

#include <iostream>

namespace Util::Debug {

void Log(std::string_view message) {
    if (bLog) std::clog << message << '\n';
}

void LogWarning(std::string_view message) {
    if (bLogWarning) std::clog << "warning: " << message << '\n';
}

void LogError(std::string_view message) {
    if (bLogError) std::clog << "error: " << message << '\n';
}

void LogException(const std::exception& exception) {
    if (bLogException) std::clog << "error: " << exception.what() << '\n';
}

}  // namespace Util::Debug
