/*
 * Reads a table of keys and values into rows, and puts one row's values into a text that names the
 * keys in braces.
 */
#include "pack/Palette.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace pack {

std::vector<PaletteRow> ReadPalette(const Path& file) {
    std::istringstream lines(ReadFile(file));
    std::vector<std::string> keys;
    std::vector<PaletteRow> rows;
    // Blank lines are counted too, so that a message gives the line's true place in the file.
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream stream(line);
        const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty()) continue;
        if (keys.empty()) {
            keys = words;
            continue;
        }
        if (words.size() != keys.size()) {
            throw std::runtime_error(
                fmt::format("{}:{}: {} values for {} keys", file.c_str(), number, words.size(), keys.size()));
        }
        PaletteRow& row = rows.emplace_back();
        for (std::size_t i = 0; i < keys.size(); ++i) row[keys[i]] = words[i];
    }
    if (rows.empty()) throw std::runtime_error(file.string() + ": a palette needs a line of keys and at least one row");
    return rows;
}

std::string FillPlaceholders(std::string text, const PaletteRow& row) {
    // Keys go in map order, so a value holding a later key's placeholder is filled in turn: with
    // a={b} and b=red, {a} ends as red. The search resumes behind each inserted value, or a value
    // holding its own placeholder would be replaced without end.
    for (const auto& [key, value] : row) {
        const std::string placeholder = '{' + key + '}';
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

}  // namespace pack
