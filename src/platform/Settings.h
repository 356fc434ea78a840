#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The configuration that ships with the game: keys, pass phrases, identifiers, hosts. It is a JSON object whose nested
/// values are named by their dotted path, such as "timeServer.host". Asking for a setting that is missing or of another
/// type throws `std::runtime_error`; no message ever quotes a value, since some are secrets.
class Settings {
public:
    using Value = std::variant<std::string, double, bool, std::vector<std::string>>;

    /// Throws `std::runtime_error`, naming the file, when it is missing, malformed, no regular file or larger than
    /// 64 kB.
    static Settings Load(const std::filesystem::path& path);

    bool Has(std::string_view name) const;
    /// The names of the settings within an object, without the path to it.
    std::vector<std::string> NamesIn(const std::string& object) const;
    const std::string& Text(std::string_view name) const;
    double Number(std::string_view name) const;
    bool Flag(std::string_view name) const;
    /// An array of texts.
    const std::vector<std::string>& List(std::string_view name) const;

    /// Overrides a setting in memory. A number is given as a double.
    void Set(std::string_view name, Value value);

private:
    template <class T>
    const T& Find(std::string_view name, std::string_view kind) const;

    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace platform
