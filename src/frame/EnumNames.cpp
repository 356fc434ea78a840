/*
 * Searches a table from front to back by value or by name. The pointer given back refers to the
 * table's own row, so it lasts as long as the rows do.
 */
#include "frame/EnumNames.h"

#include <algorithm>

const EnumEntry* FindEnumEntry(EnumTable table, int value) {
    const auto found = std::ranges::find(table, value, &EnumEntry::value);
    return found == table.end() ? nullptr : &*found;
}

const EnumEntry* FindEnumEntry(EnumTable table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &EnumEntry::name);
    return found == table.end() ? nullptr : &*found;
}

std::string EnumName(EnumTable table, int value) {
    const EnumEntry* entry = FindEnumEntry(table, value);
    return entry ? std::string(entry->name) : std::to_string(value);
}
