#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Named text values that persist on the device. Changes stay in memory until `Save`, which replaces the store's file
/// whole or not at all. A file that is no JSON object, is no regular file or is larger than `kMaxFileSize` is set aside
/// under another name and the store starts empty; an entry whose value is no text, or no valid one, is dropped alone.
/// Trouble with the disk is reported on standard error and stops the game only at launch, when the file is there but
/// cannot be opened or read.
class Preferences {
public:
    /// The store of a game played through all its 300 stages takes 138 kB, and 190 kB with every number in it as wide
    /// as it can be: a larger file is none of the game's.
    static constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;

    /// A store in memory only: it starts empty and saving it keeps nothing.
    Preferences() = default;
    /// The store kept in that folder, which is created by the first save. Throws `DataUnavailable`, with nothing
    /// changed, when the file is there but cannot be opened or read. When entries are dropped, a copy of the file as it
    /// was is kept and the store is written at once without them.
    explicit Preferences(const std::filesystem::path& folder);

    std::optional<std::string> Get(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    void Delete(std::string_view name);
    void DeleteAll();

    /// Writes the store, unless nothing has changed since it was last written. False when the write failed; the next
    /// save then tries again. A store larger than `kMaxFileSize`, which would not be read back, is never written.
    bool Save();
    bool LastWriteFailed() const { return m_lastWriteFailed; }
    /// Makes a change of several values and writes the store. When the write fails, the values are put back as they
    /// were before the change, and it gives false: the change is kept neither on the disk nor in memory.
    bool SaveChange(const std::function<void()>& change);

    /// Keeps a copy of the store's file under a name of its own, before values that may be worth rescuing are
    /// overwritten. Earlier copies are never replaced.
    void KeepCopy() const;

    /// The store's file; empty for a store in memory.
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_changed = false;
    bool m_lastWriteFailed = false;
    bool m_fileInTheWay = false;  ///< An unreadable file is still under the store's name and must not be replaced.
};

}  // namespace platform
