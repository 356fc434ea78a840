/*
 * Plays the platform's account service from local files. A report or snapshot request is first
 * admitted, does its work at once, and hands only the finished result to a deferred answer;
 * signing in is instead decided when its answer is due. Unlocked achievements, best scores and
 * known snapshot versions live in memory and are written together as one profile. Activate has to
 * come before the sign-in is answered, and the sign-in before the other requests, or they fail.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kSnapshotSuffix = ".snapshot";

struct Version {
    std::int64_t playedTime;
    std::string bytes;
};

/// Nothing for a file that is empty or damaged.
std::optional<Version> ParseSnapshotFile(const std::string& content) {
    // The first line break ends the header, since JSON escapes those inside its strings. The bytes
    // after it may hold more: a header with playedTime 5, then AB, a break and C, gives 5 and all
    // of the rest.
    const std::size_t end = content.find('\n');
    if (end == std::string::npos) return std::nullopt;
    // Parsing without exceptions gives a discarded value for bad text. Searching that, or JSON
    // that is no object, finds nothing, so both end as damaged below.
    const Json header = Json::parse(content.substr(0, end), nullptr, false);
    const auto playedTime = header.find("playedTime");
    if (playedTime == header.end() || !playedTime->is_number_integer()) return std::nullopt;
    return Version{playedTime->get<std::int64_t>(), content.substr(end + 1)};
}

/// The name becomes that of a file.
bool IsSnapshotName(const std::string& name) {
    // Neither a dot nor a slash passes, so the name cannot lead out of the folder: save_1 is taken
    // and ../save is not. The parameter is unsigned because isalnum is undefined for negative
    // values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

bool TryWrite(const std::filesystem::path& file, const std::string& content) {
    try {
        WriteFileWhole(file, content);
        return true;
    } catch (const std::system_error& error) {
        LogWarning(error.what());
        return false;
    }
}

}  // namespace

LocalGameServices::LocalGameServices(const std::filesystem::path& dataFolder,
                                     const std::filesystem::path& snapshotFolder, Defer defer)
    : m_defer(std::move(defer)) {
    // Both paths stay empty then, which is how the loading and storing methods know to keep
    // everything in memory.
    if (dataFolder.empty()) return;
    m_profileFile = dataFolder / "game-services.json";
    // Joining with an absolute path gives that path alone: data with saves is data/saves, but data
    // with /shared is /shared.
    m_snapshotFolder = dataFolder / snapshotFolder;
    LoadProfile();
}

std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& leaderboard) const {
    const auto found = m_bestScores.find(leaderboard);
    return found == m_bestScores.end() ? std::nullopt : std::optional(found->second);
}

void LocalGameServices::SignIn(std::function<void(SignInStatus)> answer) {
    m_defer(kAnswerSeconds, [this, answer = std::move(answer)] {
        const bool succeeds = m_isActive && !failing.contains(Request::SignIn);
        // A later sign-in that fails does not sign the player out.
        m_isSignedIn |= succeeds;
        answer(succeeds ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void LocalGameServices::ShowAchievements() {
    if (m_isSignedIn && m_display) m_display->OpenAchievements();
}

void LocalGameServices::ShowLeaderboards() {
    if (m_isSignedIn && m_display) m_display->OpenLeaderboards();
}

void LocalGameServices::ReportProgress(const std::string& achievement, float percent, ReportAnswer answer) {
    bool success = Admit(Request::ReportProgress) == RequestStatus::Success;
    // Only the first unlocking writes the profile. Progress below 100 is answered with success but
    // not kept.
    if (success && percent >= 100 && m_unlocked.insert(achievement).second) success = SaveProfile();
    m_defer(kAnswerSeconds, std::bind_front(std::move(answer), success));
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboard, ReportAnswer answer) {
    bool success = Admit(Request::ReportScore) == RequestStatus::Success;
    // No score yet compares as less than any number, so a first score of 0 or -5 is recorded too.
    // An equal score writes nothing.
    if (success && score > BestScore(leaderboard)) {
        m_bestScores[leaderboard] = score;
        success = SaveProfile();
    }
    m_defer(kAnswerSeconds, std::bind_front(std::move(answer), success));
}

void LocalGameServices::OpenSnapshot(const std::string& name, SnapshotAnswer answer) {
    // No file is touched here: the handle carries just the name, and a missing or damaged snapshot
    // shows only when it is read.
    const RequestStatus status = Admit(Request::OpenSnapshot, name);
    m_defer(kAnswerSeconds, std::bind_front(std::move(answer), status, SnapshotHandle{name}));
}

void LocalGameServices::CommitSnapshot(const SnapshotHandle& snapshot, const SnapshotMetadata& metadata,
                                       const std::string& bytes, SnapshotAnswer answer) {
    RequestStatus status = Admit(Request::CommitSnapshot, snapshot.name);
    if (status == RequestStatus::Success) status = Commit(snapshot.name, metadata, bytes);
    m_defer(kAnswerSeconds, std::bind_front(std::move(answer), status, snapshot));
}

RequestStatus LocalGameServices::Commit(const std::string& name, const SnapshotMetadata& metadata,
                                        const std::string& bytes) {
    const std::int64_t playedTime = metadata.playedTime.count();
    const Json header = {{"playedTime", playedTime}, {"description", metadata.description}};
    // The snapshot goes first, so the profile never records a version whose write failed. The
    // answer depends on this write alone, and not on the profile's.
    if (!StoreSnapshotFile(name, header.dump() + '\n' + bytes)) return RequestStatus::InternalError;
    m_knownVersions[name] = playedTime;
    SaveProfile();
    return RequestStatus::Success;
}

void LocalGameServices::ReadSnapshot(const SnapshotHandle& snapshot, DataAnswer answer) {
    RequestStatus status = Admit(Request::ReadSnapshot, snapshot.name);
    std::string bytes;
    if (status == RequestStatus::Success) {
        const std::optional<std::string> content = LoadSnapshotFile(snapshot.name);
        // Three outcomes: a parsed snapshot gives its bytes; empty content, meaning none was
        // written, is a success without bytes; refused or damaged content is an error.
        if (std::optional<Version> stored = content ? ParseSnapshotFile(*content) : std::nullopt) {
            bytes = std::move(stored->bytes);
            m_knownVersions[snapshot.name] = stored->playedTime;
            SaveProfile();
        } else if (!content || !content->empty()) {
            status = RequestStatus::InternalError;
        }
    }
    m_defer(kAnswerSeconds, std::bind_front(std::move(answer), status, std::move(bytes)));
}

RequestStatus LocalGameServices::Admit(Request request) const {
    if (!m_isSignedIn) return RequestStatus::AuthenticationError;
    return failing.contains(request) ? RequestStatus::InternalError : RequestStatus::Success;
}

RequestStatus LocalGameServices::Admit(Request request, const std::string& snapshotName) const {
    // The name is judged first, so a bad one gives BadInputError even when nobody is signed in.
    return IsSnapshotName(snapshotName) ? Admit(request) : RequestStatus::BadInputError;
}

std::optional<std::string> LocalGameServices::LoadSnapshotFile(const std::string& name) const {
    if (m_snapshotFolder.empty()) {
        const auto found = m_unsavedSnapshots.find(name);
        // Empty content stands for a snapshot never written, just as a missing file does below.
        return found == m_unsavedSnapshots.end() ? "" : found->second;
    }
    // The folder is shared, so anything may stand under the name: a pipe would keep the game waiting for a writer.
    try {
        return ReadFileUpTo(m_snapshotFolder / (name + kSnapshotSuffix), kMaxSnapshotFileSize).value_or("");
    } catch (const std::runtime_error& error) {
        LogWarning(std::string(error.what()) + "; the snapshot is refused, until a save replaces it");
        return std::nullopt;
    }
}

bool LocalGameServices::StoreSnapshotFile(const std::string& name, const std::string& content) {
    if (!m_snapshotFolder.empty()) return TryWrite(m_snapshotFolder / (name + kSnapshotSuffix), content);
    m_unsavedSnapshots[name] = content;
    return true;
}

// Runs in the constructor, so a bad profile is logged and the game starts without it. The three
// parts are taken over in turn: if the scores are unreadable, the achievements read before them
// stay. A missing file, as on a first run, gives no message.
void LocalGameServices::LoadProfile() {
    try {
        const std::optional<std::string> text = ReadFileUpTo(m_profileFile, kMaxProfileFileSize);
        if (!text) return;
        const Json profile = Json::parse(*text);
        profile.at("achievements").get_to(m_unlocked);
        profile.at("scores").get_to(m_bestScores);
        profile.at("snapshots").get_to(m_knownVersions);
    } catch (const Json::exception&) {
        LogWarning(m_profileFile.string() + " is damaged");
    } catch (const std::runtime_error& error) {
        LogWarning(std::string(error.what()) + "; it is taken as damaged");
    }
}

bool LocalGameServices::SaveProfile() const {
    // With nowhere to write, keeping the data in memory counts as success, so reports are not
    // answered as failed.
    if (m_profileFile.empty()) return true;
    // LoadProfile demands these three keys, so a change of name here has to be made there too.
    const Json profile = {{"achievements", m_unlocked}, {"scores", m_bestScores}, {"snapshots", m_knownVersions}};
    return TryWrite(m_profileFile, profile.dump(2) + '\n');
}

}  // namespace platform
