#include "frame/Numbers.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

std::string WithThousandsSeparators(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

namespace {

int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

int SaturatingAdd(int a, std::int64_t b) {
    // Beyond twice the range of an int the sum is out of range anyway, and this way it cannot overflow on the way.
    constexpr std::int64_t kFar = std::int64_t{1} << 33;
    return ClampToInt(a + std::clamp(b, -kFar, kFar));
}

int SaturatingMultiply(int a, int b) {
    return ClampToInt(std::int64_t{a} * b);
}

std::string CheckDecimal(std::string& text, std::int64_t least, std::int64_t most) {
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(text);
    if (!number) return fmt::format("{} is not a number", text);
    if (*number < least || *number > most) return fmt::format("{} is not from {} to {}", *number, least, most);
    text = std::to_string(*number);
    return "";
}
