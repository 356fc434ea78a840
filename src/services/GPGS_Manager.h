#pragma once

#include "frame/Loading.h"
#include "platform/services/GameServices.h"
#include "services/GameServicesClient.h"

/// The game's client of the game-services platform. It signs the player in, and saves the whole progress to one cloud
/// snapshot and loads it back. What is asked for while signed out is carried out after the sign-in.
class GPGS_Manager final : public GameServicesClient, public Published<GPGS_Manager> {
public:
    static constexpr const char* kSnapshotName = "vb_sd";

    bool bLogin() const { return m_bLogin; }
    /// Does nothing when signed in already.
    void LoginGPGS();
    /// The player stays signed in to the platform.
    void LogoutGPGS();

    /// Saves or loads, with the busy overlay meanwhile and a notice of the outcome. When signed out it signs in first
    /// if `bLogin` is set, and otherwise does nothing.
    void OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool bLogin, LoadingType loading);

    void OnCreate() override { InitializeGPGS(); }

private:
    using RequestStatus = platform::RequestStatus;
    using SnapshotHandle = platform::SnapshotHandle;

    void InitializeGPGS();
    void LoginCallBackGPGS(platform::SignInStatus status);

    void OnSavedGameOpenedToSave(RequestStatus status, const SnapshotHandle& game);
    void SaveGameData(const SnapshotHandle& game, const std::string& savedData,
                      std::chrono::milliseconds totalPlaytime);
    void OnSavedGameWritten(RequestStatus status, const SnapshotHandle& game);

    void OnSavedGameOpenedToRead(RequestStatus status, const SnapshotHandle& game);
    void LoadGameData(const SnapshotHandle& game);
    void OnSavedGameDataRead(RequestStatus status, const std::string& data);

    bool m_bLogin = false;
    SaveGameType m_SaveGameChk = SaveGameType::None;  ///< The request that waits for the sign-in under way.
};
