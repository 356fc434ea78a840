#include "platform/Clock.h"

#include <ctime>

namespace platform {

UtcTime SystemClock::Now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset(UtcTime at) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    tzset();  // the zone may have been changed while the game runs
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform
