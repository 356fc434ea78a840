/*
 * Answers questions about the device and has it do small jobs, through POSIX and glibc calls. The
 * language comes from the environment variables for the locale, and the network state from the
 * list of interfaces. Opening a link first passes the check that callers can also ask for by
 * itself, then starts a child process that a detached thread waits for. The allocator setting
 * holds for the whole process.
 */
#include "platform/System.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <utility>

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Environment.h"
#include "platform/Log.h"

namespace platform {
namespace {

/// Beginnings of locale names. The first that fits counts, so regions stand before their language.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"es", SystemLanguage::Spanish},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
};

// The code ends at the first separator at or after the length of the table's entry. "pt_BR.UTF-8"
// is thus cut to "pt" for the entry "pt", while "zh_TW.UTF-8" is cut to "zh_TW" for the entry
// "zh_TW". A name without a separator is compared whole, so "C" gives `Other`.
SystemLanguage LanguageOf(std::string_view locale) {
    for (const auto& [start, language] : kLocales) {
        // A whole code only: "kok_IN" is not Korean.
        const std::size_t end = std::min(locale.find_first_of("_.@:", start.size()), locale.size());
        if (locale.substr(0, end) == start) return language;
    }
    return SystemLanguage::Other;
}

}  // namespace

SystemLanguage DeviceLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, even when its language is not in the
        // table.
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOf(locale);
    }
    return SystemLanguage::Other;
}

void GiveLargeBlocksBack() {
    // Setting the threshold at all also stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
        // An interface without an address has a null `ifa_addr`.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        reachable = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                    !(entry->ifa_flags & IFF_LOOPBACK);
    }
    // The loop ends through its condition, not with a return, so that the list is freed here.
    freeifaddrs(interfaces);
    return reachable;
}

bool IsOpenableLink(std::string_view link) {
    // The bytes are compared as unsigned: as signed characters, those of UTF-8 text would be
    // negative and count as control characters.
    return (link.starts_with("http://") || link.starts_with("https://") || link.starts_with("mailto:")) &&
           std::ranges::none_of(link, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

bool OpenLink(const std::string& link) {
    if (!IsOpenableLink(link)) {
        LogWarning("a link that is neither a web nor a mail address was not opened");
        return false;
    }

    std::string opener = "xdg-open";
    std::string argument = link;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` returns the error number instead of setting `errno`. It wants writable
    // strings and a null at the end of the arguments, hence the copies above.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        LogWarning("cannot start " + opener + " for " + link + ": " + std::strerror(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // The opener was started; whether it then succeeds is not known here.
    return true;
}

}  // namespace platform
