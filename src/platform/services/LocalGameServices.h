#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/services/Defer.h"
#include "platform/services/GameServices.h"

namespace platform {

/// Game services without an account: one profile in the data folder, which signs in whenever it is asked to, and
/// snapshots as files in a folder that several installations may share. A `Display` draws its two screens.
///
/// The folder holds one version of each snapshot, which is the one that opening gives, so there is never a conflict to
/// resolve there; a commit writes the update over it, whatever the played time of what it replaces.
class LocalGameServices final : public GameServices {
public:
    static constexpr float kAnswerSeconds = 0.25f;
    /// A snapshot of the game through all its 300 stages takes 80 kB, and 119 kB with every number in it as wide as it
    /// can be. A larger file is refused, as a damaged one is.
    static constexpr std::size_t kMaxSnapshotFileSize = std::size_t{4} << 20;
    /// With every achievement and score the profile takes under 1 kB. A larger file is taken as damaged.
    static constexpr std::size_t kMaxProfileFileSize = std::size_t{1} << 20;

    enum class Request { SignIn, ReportProgress, ReportScore, OpenSnapshot, CommitSnapshot, ReadSnapshot };

    class Display {
    public:
        virtual void OpenAchievements() = 0;
        virtual void OpenLeaderboards() = 0;

    protected:
        ~Display() = default;
    };

    /// A relative snapshot folder lies in the data folder. With an empty data folder nothing is kept between runs.
    LocalGameServices(const std::filesystem::path& dataFolder, const std::filesystem::path& snapshotFolder,
                      Defer defer);

    /// The kinds of request that are answered with an error.
    std::set<Request> failing;

    void SetDisplay(Display* display) { m_display = display; }
    bool IsUnlocked(const std::string& achievement) const { return m_unlocked.contains(achievement); }
    std::optional<std::int64_t> BestScore(const std::string& leaderboard) const;

    void Activate(bool /*debugLog*/) override { m_isActive = true; }
    bool IsSignedIn() const override { return m_isSignedIn; }
    void SignIn(std::function<void(SignInStatus)> answer) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ReportProgress(const std::string& achievement, float percent, ReportAnswer answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboard, ReportAnswer answer) override;
    void OpenSnapshot(const std::string& name, SnapshotAnswer answer) override;
    void CommitSnapshot(const SnapshotHandle& snapshot, const SnapshotMetadata& metadata, const std::string& bytes,
                        SnapshotAnswer answer) override;
    void ReadSnapshot(const SnapshotHandle& snapshot, DataAnswer answer) override;

private:
    RequestStatus Admit(Request request) const;
    RequestStatus Admit(Request request, const std::string& snapshotName) const;
    RequestStatus Commit(const std::string& name, const SnapshotMetadata& metadata, const std::string& bytes);
    /// A snapshot's file: a line of JSON with its metadata, and then its bytes. Empty when there is none; nothing,
    /// after a message, when it is no regular file or is too large to be a snapshot.
    std::optional<std::string> LoadSnapshotFile(const std::string& name) const;
    bool StoreSnapshotFile(const std::string& name, const std::string& content);
    void LoadProfile();
    bool SaveProfile() const;

    std::filesystem::path m_profileFile;
    std::filesystem::path m_snapshotFolder;
    Defer m_defer;
    Display* m_display = nullptr;
    bool m_isActive = false;
    bool m_isSignedIn = false;
    std::set<std::string> m_unlocked;
    std::map<std::string, std::int64_t> m_bestScores;
    std::map<std::string, std::int64_t> m_knownVersions;    ///< By snapshot: the played time last read or written.
    std::map<std::string, std::string> m_unsavedSnapshots;  ///< In place of the files, when there is no folder.
};

}  // namespace platform
