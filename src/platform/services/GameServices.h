#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };
enum class RequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

/// A snapshot that has been opened.
struct SnapshotHandle {
    std::string name;
};

struct SnapshotMetadata {
    /// Of two conflicting versions, the one with the longer played time is kept.
    std::chrono::milliseconds playedTime{};
    std::string description;
};

/// The player's account with the platform: achievements, leaderboards and saved-game snapshots. Answers arrive on the
/// main thread, and never from within the request.
class GameServices {
public:
    using ReportAnswer = std::function<void(bool success)>;
    using SnapshotAnswer = std::function<void(RequestStatus, const SnapshotHandle&)>;
    using DataAnswer = std::function<void(RequestStatus, const std::string& bytes)>;

    virtual ~GameServices() = default;

    /// Before any request.
    virtual void Activate(bool debugLog) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(SignInStatus)> answer) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    /// An achievement is unlocked at 100.
    virtual void ReportProgress(const std::string& achievement, float percent, ReportAnswer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboard, ReportAnswer answer) = 0;

    /// One that was never written opens too, and holds no bytes. Conflicting versions are settled here, by the played
    /// time.
    virtual void OpenSnapshot(const std::string& name, SnapshotAnswer answer) = 0;
    /// Writes the update to the opened snapshot; success means that it is written.
    virtual void CommitSnapshot(const SnapshotHandle& snapshot, const SnapshotMetadata& metadata,
                                const std::string& bytes, SnapshotAnswer answer) = 0;
    virtual void ReadSnapshot(const SnapshotHandle& snapshot, DataAnswer answer) = 0;
};

}  // namespace platform
