#pragma once

#include "frame/EnumNames.h"

/// Steps through an enumeration as through a ring.
namespace Extensions {

/// The enumerator after `src`; the first one after the last, and after a value that has no name.
template <NamedEnum T>
T Next(T src) {
    const EnumTable table = NamesOf(src);
    const EnumEntry* entry = FindEnumEntry(table, static_cast<int>(src));
    return static_cast<T>(entry && entry != &table.back() ? entry[1].value : table.front().value);
}

/// The enumerator before `src`; the last one before the first, and before a value that has no name.
template <NamedEnum T>
T Before(T src) {
    const EnumTable table = NamesOf(src);
    const EnumEntry* entry = FindEnumEntry(table, static_cast<int>(src));
    return static_cast<T>(entry && entry != &table.front() ? entry[-1].value : table.back().value);
}

}  // namespace Extensions
