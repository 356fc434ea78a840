#include "platform/Preferences.h"

#include <stdexcept>
#include <system_error>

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

/// As ReadStoreFile, but a file that is there and cannot be opened or read is no damaged one: it may be whole, and
/// readable again once its owner or the disk is put right. Nothing is changed, and the game does not start.
std::optional<std::string> ReadStoreAtLaunch(const fs::path& file) {
    try {
        return ReadExistingFileUpTo(file, Preferences::kMaxFileSize).value_or("");
    } catch (const std::system_error& error) {
        throw DataUnavailable(
            fmt::format("{}: {}. Your progress has been left as it is; the game will start once "
                        "the file can be read",
                        file.string(), error.code().message()));
    } catch (const std::runtime_error& error) {
        LogError(error.what());
        return std::nullopt;
    }
}

}  // namespace

Preferences::Preferences(const fs::path& folder) : m_file(folder / "preferences.json") {
    std::error_code error;
    if (fs::status(m_file, error).type() == fs::file_type::not_found) return;
    // A path too long, or one through a folder that cannot be entered: nothing can be read or written there, and the
    // store starts empty as for a first launch. Saving it will say why it fails.
    if (error) {
        LogError(fmt::format("{} cannot be read: {}", m_file.string(), error.message()));
        return;
    }

    const Json json = Json::parse(ReadStoreAtLaunch(m_file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (json.is_object()) {
        // A value that is no text cannot be one of the store's, and the others need not suffer for it. A copy of the
        // file is kept, as for a value that cannot be read.
        bool isAnyDropped = false;
        for (const auto& [name, value] : json.items()) {
            if (value.is_string()) {
                m_values.emplace(name, value.get<std::string>());
            } else {
                LogWarning(fmt::format("{}: the value of {} is no text and has been dropped", m_file.string(), name));
                isAnyDropped = true;
            }
        }
        if (isAnyDropped) KeepCopy();
    } else if (!SetAside(m_file)) {
        LogError(m_file.string() + " can be neither read nor set aside; it will not be replaced");
        m_fileInTheWay = true;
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
        if (m_fileInTheWay && !SetAside(m_file)) {
            throw std::runtime_error("the unreadable " + m_file.string() + " is in the way");
        }
        m_fileInTheWay = false;
        WriteFileWhole(m_file, Json(m_values).dump(0, ' ', false, Json::error_handler_t::replace));
        m_changed = false;
        m_lastWriteFailed = false;
    } catch (const std::runtime_error& error) {
        // The game saves often: a full disk is reported when the trouble starts, not at every try.
        if (!m_lastWriteFailed) LogError(fmt::format("progress is not being saved: {}", error.what()));
        m_lastWriteFailed = true;
    }
    return !m_lastWriteFailed;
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
