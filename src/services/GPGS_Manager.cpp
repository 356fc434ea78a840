/*
 * Signs the player in and moves the whole progress to and from a cloud snapshot through a chain of
 * callbacks. A save opens the snapshot, serialises the running game and commits it. A load opens
 * it, reads it, stores the text as the local progress and then refreshes the running game.
 * OpenSavedGame raises the busy overlay and each end of either chain lowers it, so a new exit has
 * to do the same. One request at a time can wait in m_SaveGameChk for a sign-in.
 */
#include "services/GPGS_Manager.h"

#include "engine/Application.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/NoticeWindow.h"
#include "frame/windows/WindowManager.h"
#include "platform/Log.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/UI_WorldMap.h"
#include "services/OutsideServices.h"

namespace {

constexpr int kSavedText = 192;
constexpr int kSaveFailedText = 193;
constexpr int kLoadedText = 195;
constexpr int kLoadFailedText = 196;

// The code is put straight after the localized text and tells which step failed: 1011 opening to
// save, 1012 writing, 1021 opening to load, 1022 reading or storing.
void ShowNotice(int text, const char* code = "") {
    auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window);
    if (notice) notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(text) + code, {});
}

/// False, with nothing changed, for anything but a snapshot that holds a game.
bool StoreSnapshot(const std::string& text) {
    try {
        // The text is parsed in full before SavePlayerPrefs is called, so a parse error leaves the
        // stored progress as it was.
        return GameDataSave::FromSnapshot(text, StageItemManager::Instance()->LastStage).SavePlayerPrefs();
    } catch (const json::Error& error) {
        Util::Debug::LogException(error);
        return false;
    }
}

}  // namespace

void GPGS_Manager::InitializeGPGS() {
    m_bLogin = false;
    outside::Games().Activate(false);
}

void GPGS_Manager::LoginGPGS() {
    if (!isLogin()) outside::Games().SignIn(std::bind_front(&GPGS_Manager::LoginCallBackGPGS, this));
}

void GPGS_Manager::LoginCallBackGPGS(platform::SignInStatus status) {
    m_bLogin = status == platform::SignInStatus::Success;
    AnswerScreenRequests(m_bLogin);
    // Emptied whether or not the sign-in succeeded, so a request that failed with it does not run
    // after some later sign-in.
    const SaveGameType waiting = std::exchange(m_SaveGameChk, SaveGameType::None);
    if (m_bLogin && waiting != SaveGameType::None) {
        OpenSavedGame(kSnapshotName, waiting, IsNoitc, true, LoadingType::Circle);
    }
}

void GPGS_Manager::LogoutGPGS() {
    if (!isLogin()) return;
    Util::Debug::Log("로그 아웃!!!");
    // Only this flag falls. OpenSavedGame goes by isLogin(), which asks the platform, so it still
    // works afterwards.
    m_bLogin = false;
}

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool bLogin,
                                 LoadingType loading) {
    platform::Log("QV-OpenSavedGame");
    // Kept in the object because OnSavedGameWritten reads it much later, and a request that waits
    // for the sign-in passes it on.
    IsNoitc = isNoitc;
    if (isLogin()) {
        Loading::Instance()->SetShow(true, loading);
        // Any type but Save takes the reading path.
        const auto next = type == SaveGameType::Save ? &GPGS_Manager::OnSavedGameOpenedToSave
                                                     : &GPGS_Manager::OnSavedGameOpenedToRead;
        outside::Games().OpenSnapshot(filename, std::bind_front(next, this));
    } else if (bLogin) {
        // Set before the sign-in starts, as its callback takes the request from here. A second
        // request made meanwhile replaces the first.
        m_SaveGameChk = type;
        LoginGPGS();
    }
}

void GPGS_Manager::OnSavedGameOpenedToSave(RequestStatus status, const SnapshotHandle& game) {
    if (status != RequestStatus::Success) {
        Loading::Instance()->SetShow(false);
        ShowNotice(kSaveFailedText, "1011");
        return;
    }
    // The platform settles conflicts by the played time. The moment of saving stands for it, so the later save wins.
    const TimeSpan sinceEpoch = TimeManager::Instance()->Now() - DateTime::Utc({});
    SaveGameData(game, json::Write(GameDataSave(GameManager::Instance()->m_GameData)), sinceEpoch);
}

void GPGS_Manager::SaveGameData(const SnapshotHandle& game, const std::string& savedData,
                                std::chrono::milliseconds totalPlaytime) {
    const std::string description = "Saved game at " + DateTime::Local(engine::App().Clock()).ToString();
    outside::Games().CommitSnapshot(game, {totalPlaytime, description}, savedData,
                                    std::bind_front(&GPGS_Manager::OnSavedGameWritten, this));
}

void GPGS_Manager::OnSavedGameWritten(RequestStatus status, const SnapshotHandle& /*game*/) {
    Loading::Instance()->SetShow(false);
    // The overlay is lowered before this test, so a silent save does not leave it up.
    if (!IsNoitc || WindowManager::Instance()->IsActive(WindowIds::shop_window)) return;
    if (status == RequestStatus::Success) {
        ShowNotice(kSavedText);
    } else {
        ShowNotice(kSaveFailedText, "1012");
    }
}

void GPGS_Manager::OnSavedGameOpenedToRead(RequestStatus status, const SnapshotHandle& game) {
    if (status != RequestStatus::Success) {
        Loading::Instance()->SetShow(false);
        ShowNotice(kLoadFailedText, "1021");
        return;
    }
    LoadGameData(game);
}

void GPGS_Manager::LoadGameData(const SnapshotHandle& game) {
    outside::Games().ReadSnapshot(game, std::bind_front(&GPGS_Manager::OnSavedGameDataRead, this));
}

void GPGS_Manager::OnSavedGameDataRead(RequestStatus status, const std::string& data) {
    Loading::Instance()->SetShow(false);
    // The short circuit matters: the data is stored only after a successful read.
    if (status != RequestStatus::Success || !StoreSnapshot(data)) {
        ShowNotice(kLoadFailedText, "1022");
        return;
    }
    // Runs only once the snapshot is in the local preferences. The map comes last, after the game
    // data and the stage items it follows.
    GameManager::Instance()->GameDataLoad();
    StageItemManager::Instance()->Init(true);
    UI_WorldMap::Instance()->UpdateUI();
    ShowNotice(kLoadedText);
}
