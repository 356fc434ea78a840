/*
 * Runs the start-up as one routine that gives up a frame between steps, so the game keeps drawing
 * and the title can show progress. The saved game comes first because the language choice depends
 * on it; tables, clock, agreement and advertisements follow. While the routine runs, HasStartedUp
 * stays false and IsBusy true.
 */
#include "engine/Application.h"
#include "frame/GameManager.h"
#include "frame/UI_Main.h"
#include "frame/data/TableDataManager.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/WindowManager.h"
#include "platform/System.h"
#include "screens/map/AgreementWindow.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"

using Util::Debug::Log;

Routine GameManager::StartProcess() {
    UI_Main& title = *UI_Main::Instance();
    AdManager& ads = *AdManager::Instance();

    Log("QV-Process1");
    // Also sets the flag that lets OnApplicationQuit save, so quitting during the later steps
    // already writes the game.
    GameDataLoad();
    if (engine::App().GetHost().isNetworkReachable) GPGS_Manager::Instance()->LoginGPGS();
    if (!isPlayFromEditor) title.ProgressLoading();
    title.ProgressState();
    co_await NextFrame();

    Log("QV-Process 2");
    LoadLanguageAndTables();
    title.ProgressState();
    co_await NextFrame();

    Log("QV-Process 3");
    TimeManager::Instance()->Init();
    // Comes before the advertisements are initialised, so where agreement is required they wait
    // for it.
    if (m_Agreement) co_await WaitForAgreement();
    ads.Init();
    title.ProgressState();
    co_await NextFrame();

    Log("QV-Process 4");
    // A test-play goes straight to the match screen and ends the routine here, so no advertisement
    // is loaded, the first-play flag stays as it is and no opening is logged.
    if (isPlayFromEditor) {
        SetGameState(GAMESTATE::ThreeMatch);
        co_return;
    }
    // OnStart has already chosen this state, so the call changes something only if another screen
    // was set in the meantime.
    SetGameState(GAMESTATE::Main);
    title.ProgressState();
    co_await NextFrame();

    Log("QV-Process 5");
    ads.LoadNativeAd();
    co_await NextFrame();

    Log("QV-Process 6");
    ads.LoadInterstitial();
    co_await NextFrame();

    Log("QV-Process 7");
    ads.LoadRewardedVideo();
    co_await NextFrame();

    Log("QV-Process 8");
    ads.LoadBanner();
    co_await NextFrame();

    Log("QV-Process 9");
    title.ProgressLoadingEnd();
    // The exchange clears the flag and yields its old value, so only a first play saves here. It
    // must not be cleared sooner, because LoadLanguageAndTables reads it to choose the language.
    if (std::exchange(m_GameData.gameOption.GamePlayFirst, false)) m_GameData.SaveData();
    FirebaseManager::Instance()->Log_Retention();
    FirebaseManager::Instance()->Log_Daily_First_Open();
}

void GameManager::GameDataLoad() {
    // When LoadData yields nothing, a default game takes its place, and the loaded flag is set
    // either way.
    m_GameData = GameData::LoadData().value_or(GameData());
    m_isGameDataLoaded = true;
}

void GameManager::LoadLanguageAndTables() const {
    TableDataManager& tables = *TableDataManager::Instance();
    // A first play follows the device's language; later ones use the stored number, or 0 when none
    // is stored.
    if (m_GameData.gameOption.GamePlayFirst) {
        tables.LocalTextSetting(LanguageCode());
    } else {
        const int saved = SecurityPlayerPrefs::GetInt(TableDataManager::kLanguageKey, 0);
        tables.CurrentLanguage(static_cast<TableDataManager::Language>(saved));
    }
    tables.Load_LocalizingTable();
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeBoxReward();
    tables.Load_Configs();
    tables.Load_AnimalSkin();
}

Routine GameManager::WaitForAgreement() {
    isAgree = AgreementWindow::IsAccepted();
    if (!isAgree) {
        auto* window = WindowManager::Instance()->Open<AgreementWindow>(WindowIds::agreement_window);
        // The callback only sets the flag; the loop below notices it in a later frame and lets the
        // start-up go on.
        if (window) window->SetUI([this] { isAgree = true; });
    }
    // The test comes after the wait, so even terms accepted earlier cost one frame.
    do {
        co_await NextFrame();
    } while (!isAgree);
}

std::string GameManager::LanguageCode() {
    using enum platform::SystemLanguage;
    // A language without a case of its own, such as Italian, falls through to English.
    switch (platform::DeviceLanguage()) {
        case French: return "fr";
        case German: return "de";
        case Japanese: return "ja";
        case Korean: return "ko";
        case Portuguese: return "pt";
        case Spanish: return "es";
        case ChineseTraditional: return "zh_tw";
        default: return "en";
    }
}
