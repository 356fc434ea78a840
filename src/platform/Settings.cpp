#include "platform/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 16;

/// The shipped file takes about 2 kB. A larger one than this is none of the game's, and reading it would only use up
/// memory: a device such as /dev/zero never ends.
constexpr std::size_t kMaxFileSize = 64 << 10;

/// Throws `std::invalid_argument` with the name of the first value that no setting can hold.
void AddMembers(Settings& settings, const Json& object, const std::string& prefix, int depth) {
    for (const auto& [key, value] : object.items()) {
        const std::string name = prefix + key;
        if (value.is_object() && depth < kMaxDepth) {
            AddMembers(settings, value, name + '.', depth + 1);
        } else if (value.is_string()) {
            settings.Set(name, value.get<std::string>());
        } else if (value.is_number()) {
            settings.Set(name, value.get<double>());
        } else if (value.is_boolean()) {
            settings.Set(name, value.get<bool>());
        } else if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string))) {
            settings.Set(name, value.get<std::vector<std::string>>());
        } else {
            throw std::invalid_argument(name);
        }
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& path) {
    // Only a regular file: opening a pipe would wait for a writer, and a device may never end.
    std::optional<std::string> text;
    try {
        text = ReadFileUpTo(path, kMaxFileSize);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}", error.what()));
    }
    if (!text) throw std::runtime_error("cannot read the settings file " + path.string());

    // The parser's own messages quote the text around the fault, which may be a secret.
    const Json json = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) throw std::runtime_error(path.string() + " does not hold a valid JSON object");

    Settings settings;
    try {
        AddMembers(settings, json, "", 0);
    } catch (const std::invalid_argument& name) {
        throw std::runtime_error(
            fmt::format("{}: \"{}\" is not a text, a number, a flag or a list of texts", path.string(), name.what()));
    }
    return settings;
}

template <class T>
const T& Settings::Find(std::string_view name, std::string_view kind) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) throw std::runtime_error(fmt::format("the setting \"{}\" is missing", name));
    const T* value = std::get_if<T>(&found->second);
    if (!value) throw std::runtime_error(fmt::format("the setting \"{}\" is not {}", name, kind));
    return *value;
}

bool Settings::Has(std::string_view name) const {
    return m_values.contains(name);
}

std::vector<std::string> Settings::NamesIn(const std::string& object) const {
    const std::string path = object + '.';
    std::vector<std::string> names;
    for (const auto& [name, value] : m_values) {
        if (name.starts_with(path)) names.push_back(name.substr(path.size()));
    }
    return names;
}

const std::string& Settings::Text(std::string_view name) const {
    return Find<std::string>(name, "a text");
}

double Settings::Number(std::string_view name) const {
    return Find<double>(name, "a number");
}

bool Settings::Flag(std::string_view name) const {
    return Find<bool>(name, "true or false");
}

const std::vector<std::string>& Settings::List(std::string_view name) const {
    return Find<std::vector<std::string>>(name, "a list");
}

void Settings::Set(std::string_view name, Value value) {
    m_values.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace platform
