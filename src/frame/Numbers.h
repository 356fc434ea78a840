#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The decimal number that makes up the whole of `text`, which may have a sign and white space around it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Checks a whole number given as text, as on a command line: decimal only, even with leading zeros, from `least` to
/// `most`. Gives what is wrong, or an empty text once the number has been written in plain decimal into `text`.
std::string CheckDecimal(std::string& text, std::int64_t least, std::int64_t most);

/// "1,234,567".
std::string WithThousandsSeparators(std::int64_t value);

/// a + b, held at the ends of the range instead of wrapping round. Scores, goal counts and balances add up through
/// this, since a stage file may hold any number.
int SaturatingAdd(int a, std::int64_t b);
/// a * b, held at the ends of the range in the same way.
int SaturatingMultiply(int a, int b);
