#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The names of enumerators. An enumeration takes part by declaring `EnumTable NamesOf(TheEnum);` beside itself.

struct EnumEntry {
    int value;
    std::string_view name;
};

/// Every enumerator of one enumeration, in ascending order of value.
using EnumTable = std::span<const EnumEntry>;

/// A row of an EnumTable, for use after `using enum`.
#define ENUM_ENTRY(enumerator) (EnumEntry{static_cast<int>(enumerator), #enumerator})

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumTable{NamesOf(value)};
};

/// The row of that value or name; null when there is none.
const EnumEntry* FindEnumEntry(EnumTable table, int value);
const EnumEntry* FindEnumEntry(EnumTable table, std::string_view name);

/// The enumerator's name; for a value without one, its number.
std::string EnumName(EnumTable table, int value);

template <NamedEnum T>
std::string EnumName(T value) {
    return EnumName(NamesOf(value), static_cast<int>(value));
}

template <NamedEnum T>
bool IsDefined(T value) {
    return FindEnumEntry(NamesOf(value), static_cast<int>(value)) != nullptr;
}

/// The enumerator of exactly that name.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const EnumEntry* entry = FindEnumEntry(NamesOf(T{}), name);
    return entry ? std::optional(static_cast<T>(entry->value)) : std::nullopt;
}
