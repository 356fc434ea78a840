#include "platform/Preferences.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The first of "<file>.<tag>-1", "<file>.<tag>-2", ... that is not taken.
fs::path FreeName(const fs::path& file, std::string_view tag) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.{}-{}", file.string(), tag, number);
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

bool SetAside(const fs::path& file) {
    const fs::path aside = FreeName(file, "unreadable");
    std::error_code error;
    fs::rename(file, aside, error);
    if (!error) LogError(fmt::format("{} cannot be read; it has been set aside as {}", file.string(), aside.string()));
    return !error;
}

/// Nothing, after a message, for a file that is no regular file or is too large: a pipe would wait for a writer, and
/// a device or a huge file would take all the memory there is.
std::optional<std::string> ReadStoreFile(const fs::path& file) {
    try {
        return ReadFileUpTo(file, Preferences::kMaxFileSize);
    } catch (const std::runtime_error& error) {
        LogError(error.what());
        return std::nullopt;
    }
}

std::string UnavailableMessage(const fs::path& file, std::error_code cause) {
    return fmt::format("{}: {}. Your progress has been left as it is; the game will start once the file can be read",
                       file.string(), cause.message());
}

/// As ReadStoreFile, but a file that is there and cannot be opened or read is no damaged one: it may be whole, and
/// readable again once its owner or the disk is put right. Nothing is changed, and the game does not start.
std::optional<std::string> ReadStoreAtLaunch(const fs::path& file) {
    try {
        return ReadExistingFileUpTo(file, Preferences::kMaxFileSize).value_or("");
    } catch (const std::system_error& error) {
        throw DataUnavailable(UnavailableMessage(file, error.code()));
    } catch (const std::runtime_error& error) {
        LogError(error.what());
        return std::nullopt;
    }
}

/// The members of a JSON object, each as its own text `"name": value`, as far as brackets and quotes tell them apart:
/// what a name or a value holds is not checked. Nothing when the text is no whole object. Without recursion, since the
/// nesting may be as deep as anyone likes.
std::optional<std::vector<std::string_view>> SplitMembers(std::string_view text) {
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && std::string_view(" \t\n\r").find(text[at]) != std::string_view::npos) ++at;
    };
    const auto isAt = [&](char c) { return at < text.size() && text[at] == c; };
    const auto skipString = [&] {
        if (!isAt('"')) return false;
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\\') {
                ++at;
            } else if (text[at] == '"') {
                ++at;
                return true;
            }
        }
        return false;
    };
    // Up to the comma or brace that ends it.
    const auto skipValue = [&] {
        const std::size_t start = at;
        std::size_t depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                if (!skipString()) return false;
                continue;
            }
            if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
            ++at;
        }
        return depth == 0 && at > start;
    };

    std::vector<std::string_view> members;
    // A byte order mark, which the reader of a whole file takes as well.
    if (text.starts_with("\xEF\xBB\xBF")) at = 3;
    skipSpace();
    if (!isAt('{')) return std::nullopt;
    ++at;
    skipSpace();
    if (isAt('}')) {
        ++at;
    } else {
        for (;; ++at) {
            skipSpace();
            const std::size_t start = at;
            if (!skipString()) return std::nullopt;
            skipSpace();
            if (!isAt(':')) return std::nullopt;
            ++at;
            skipSpace();
            if (!skipValue()) return std::nullopt;
            members.push_back(text.substr(start, at - start));
            if (isAt('}')) break;
            if (!isAt(',')) return std::nullopt;
        }
        ++at;
    }
    skipSpace();
    if (at != text.size()) return std::nullopt;
    return members;
}

/// A name as it can be shown, even when it is no valid text.
std::string Shown(std::string_view name) {
    return Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Preferences::Preferences(const fs::path& folder) : m_file(folder / "preferences.json") {
    std::error_code error;
    if (fs::status(m_file, error).type() == fs::file_type::not_found) return;
    // A path too long, or one through a folder that cannot be entered: the store may well be there, whole, as for a
    // file that cannot be opened.
    if (error) throw DataUnavailable(UnavailableMessage(m_file, error));

    const std::optional<std::string> text = ReadStoreAtLaunch(m_file);
    // A value that cannot be one of the store's, being no text or no valid one, is dropped alone, with a message: the
    // others need not suffer for it. Only a file whose whole cannot be read is set aside.
    bool isAnyDropped = false;
    const auto drop = [&](std::string_view name, std::string_view why) {
        LogWarning(fmt::format("{}: the value of {} {} and has been dropped", m_file.string(), Shown(name), why));
        isAnyDropped = true;
    };
    const auto take = [&](const std::string& name, const Json& value) {
        if (value.is_string()) {
            m_values.insert_or_assign(name, value.get<std::string>());
        } else {
            drop(name, "is no text");
        }
    };

    const Json json = Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
    const std::optional<std::vector<std::string_view>> members =
        json.is_discarded() && text ? SplitMembers(*text) : std::nullopt;
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) take(name, value);
    } else if (members) {
        // Whole but for some entries, such as one with a byte that is no UTF-8.
        for (const std::string_view member : *members) {
            const Json entry = Json::parse(fmt::format("{{{}}}", member), nullptr, /*allow_exceptions=*/false);
            if (entry.is_object() && entry.size() == 1) {
                take(entry.begin().key(), entry.begin().value());
            } else {
                std::string_view name = member.substr(1);
                name = name.substr(0, name.find('"'));
                drop(name, "cannot be read");
            }
        }
    } else {
        if (!SetAside(m_file)) {
            LogError(m_file.string() + " can be neither read nor set aside; it will not be replaced");
            m_fileInTheWay = true;
        }
        return;
    }
    if (isAnyDropped) {
        // As for a value that cannot be read, the file as it was is kept; the store without the dropped values is
        // written at once, so that the next launch finds nothing more to drop.
        KeepCopy();
        m_changed = true;
        Save();
    }
}

std::optional<std::string> Preferences::Get(std::string_view name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

void Preferences::Set(std::string_view name, std::string value) {
    const auto [entry, added] = m_values.try_emplace(std::string(name));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    m_changed = true;
}

void Preferences::Delete(std::string_view name) {
    if (m_values.erase(std::string(name)) > 0) m_changed = true;
}

void Preferences::DeleteAll() {
    if (!m_values.empty()) m_changed = true;
    m_values.clear();
}

bool Preferences::Save() {
    if (!m_changed || m_file.empty()) return true;
    try {
        const std::string bytes = Json(m_values).dump(0, ' ', false, Json::error_handler_t::replace);
        // A larger file would be set aside at the next launch, and all the progress with it.
        if (bytes.size() > kMaxFileSize) {
            throw std::runtime_error(fmt::format("{} would be larger than {} bytes", m_file.string(), kMaxFileSize));
        }
        if (m_fileInTheWay && !SetAside(m_file)) {
            throw std::runtime_error("the unreadable " + m_file.string() + " is in the way");
        }
        m_fileInTheWay = false;
        WriteFileWhole(m_file, bytes);
        m_changed = false;
        m_lastWriteFailed = false;
    } catch (const std::runtime_error& error) {
        // The game saves often: a full disk is reported when the trouble starts, not at every try.
        if (!m_lastWriteFailed) LogError(fmt::format("progress is not being saved: {}", error.what()));
        m_lastWriteFailed = true;
    }
    return !m_lastWriteFailed;
}

bool Preferences::SaveChange(const std::function<void()>& change) {
    auto values = m_values;
    const bool changed = m_changed;
    change();
    if (Save()) return true;
    m_values = std::move(values);
    m_changed = changed;
    return false;
}

void Preferences::KeepCopy() const {
    const std::optional<std::string> bytes = ReadStoreFile(m_file);
    if (!bytes) return;
    try {
        const fs::path copy = FreeName(m_file, "copy");
        WriteFileWhole(copy, *bytes);
        LogWarning("a copy of the saved data has been kept as " + copy.string());
    } catch (const std::system_error& error) {
        LogError(error.what());
    }
}

}  // namespace platform
