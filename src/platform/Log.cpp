#include "platform/Log.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

/// One write for the whole line, so that lines of several processes do not mix. A closed stream is no error.
void WriteLine(std::string line, std::string_view message) {
    line.append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log(std::string_view message) {
    if (!isLogQuiet) WriteLine("", message);
}

void LogWarning(std::string_view message) {
    WriteLine("warning: ", message);
}

void LogError(std::string_view message) {
    WriteLine("error: ", message);
}

}  // namespace platform
