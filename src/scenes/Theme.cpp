/*
 * Appends a suffix picked by the hue's number, so the table must keep the order of `Hue`.
 */
#include "scenes/Theme.h"

namespace look {

std::string InHue(std::string_view sprite, Hue hue) {
    constexpr const char* kSuffixes[] = {"_green", "_blue", "_pink", "_gold", "_purple", "_grey"};
    return std::string(sprite) + kSuffixes[static_cast<int>(hue)];
}

}  // namespace look
