/*
 * Describes the program and the machine it runs on, using build constants, uname and a Linux
 * system file, and prepares text and addresses for links.
 */
#include "platform/About.h"

#include <cctype>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/Files.h"
#include "platform/Settings.h"

namespace platform {
namespace {

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string ProductName() {
    return "Threematch";
}

std::string AppVersion() {
    return THREEMATCH_VERSION;
}

std::string DeviceModel() {
    std::string model = ReadFile("/sys/class/dmi/id/product_name").value_or("");
    // The system file ends in a newline. If the text is all blanks, the search gives npos, and
    // npos + 1 wraps to 0, which erases everything and leads to the fallback below.
    model.erase(model.find_last_not_of(" \n") + 1);
    return model.empty() ? SystemNames().machine : model;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string EscapeURL(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string escaped;
    for (const unsigned char c : text) {
        // The range test keeps isalnum to ASCII in any locale. Each byte of a UTF-8 letter is
        // escaped by itself, so "é" becomes "%C3%A9".
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || kUnreserved.find(c) != std::string_view::npos;
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string DesktopLink(const std::string& link, const Settings& settings) {
    return link.starts_with("market:") ? settings.Text("app.storePage") : link;
}

}  // namespace platform
