/*
 * Hosts the whole game in this process and moves it on step by step with a manual clock. Launch
 * builds the game from the options, and Restart does so again on the same Driver. Game time passes
 * through Frames: RunUntil repeats it until a condition holds, and Settle and FinishStartUp wait
 * by means of RunUntil. IsSettled decides what counts as waiting for the player.
 */
#include "playtest/Driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/EditorSession.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "frame/GameSettings.h"
#include "frame/Loading.h"
#include "frame/windows/WindowManager.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"
#include "services/AdManager.h"
#include "services/local/ServiceScreen.h"

namespace playtest {
namespace {

std::filesystem::path ResourceFolder() {
    return platform::ExecutableFolder() / "resources";
}

}  // namespace

Driver::Driver(Options options)
    : m_options(std::move(options)),
      m_settings(platform::Settings::Load(ResourceFolder() / "settings.json")),
      m_clock(m_options.now) {
    // Must come before the lock and Launch, which both take an empty folder to mean that nothing
    // is kept on disk.
    if (m_options.editorStage) m_options.dataFolder.clear();
    CheckGameSettings(m_settings);
    if (!m_options.dataFolder.empty()) m_dataFolderLock.emplace(m_options.dataFolder);
    Launch();
}

// Members go in reverse order of declaration, so the game is destroyed before the clock, the
// preferences and the folder lock.
Driver::~Driver() = default;

void Driver::Launch() {
    // Without a data folder the object is left as it is, so a profile held in memory outlives a
    // Restart.
    if (!m_options.dataFolder.empty()) m_preferences = platform::Preferences(m_options.dataFolder);
    m_app.emplace(engine::Host{
        .settings = m_settings,
        .preferences = m_preferences,
        .clock = m_clock,
        .resourceFolder = ResourceFolder(),
        .dataFolder = m_options.dataFolder,
        .screenSize = m_options.screenSize,
        .seed = m_options.seed,
        .isNetworkReachable = m_options.isNetworkReachable,
        .networkTime = [this] { return m_options.hasNetworkTime ? std::optional(m_clock.Now()) : std::nullopt; },
        .openLink = [this](const std::string& link) { m_openedLinks.push_back(link); },
    });
    RegisterScenes(*m_app);
    if (m_options.editorStage) {
        EditorSession::Open(*m_options.editorStage);
        Frames(1);  // It builds its cells in its first step.
    } else {
        m_app->LoadScene(m_options.firstScene);
    }
}

void Driver::Restart() {
    // The old game ends before Launch reads the preferences again, so that what it stores on
    // quitting can be found.
    m_app->Quit();
    m_app.reset();
    Launch();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_clock.Advance(std::chrono::duration<double>(1.0 / engine::kStepsPerSecond));
        // As on a phone, time passes in the background but the game stands still.
        if (!m_app->IsInBackground()) m_app->Step();
    }
}

// The condition is tested before the first step, so one that already holds costs no time, and
// again after each step, the last included. Steps spent in the background count towards the limit
// too.
bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto most = static_cast<std::int64_t>(seconds * engine::kStepsPerSecond);
    std::int64_t steps = 0;
    bool isDone = done();
    for (; !isDone && steps < most; ++steps) {
        Frames(1);
        isDone = done();
    }
    m_longestWait = std::max(m_longestWait, steps);
    return isDone;
}

void Driver::Settle() {
    // One step more after coming to rest: a screen that has just been shown fills itself in the next.
    bool wasSettled = true;
    // True when this test and the one before it both held. Starting from true, a game already at
    // rest passes without a step; the answers no, yes, yes take two.
    const auto staysSettled = [&] { return std::exchange(wasSettled, IsSettled()) && wasSettled; };
    if (!RunUntil([&] { return m_app->HasQuit() || staysSettled(); })) {
        throw Failure(fmt::format("the game has not settled after {} s", kPatience));
    }
}

bool Driver::IsSettled() const {
    const GameManager* game = GameManager::Instance();
    if (!game) return engine::CurrentScene().Name() != kSplashScene;
    // Tested ahead of the ads and the loading screen, since a service screen waits for the player
    // whatever lies beneath it.
    if (ServiceScreen::Topmost()) return true;
    if (AdManager::Instance()->IsBusy() || Loading::Instance()->IsShown()) return false;
    const WindowManager& windows = *WindowManager::Instance();
    if (windows.IsAnimating()) return false;
    // Counts only after the start-up, so that a window which halts the start-up itself can be seen
    // as settled below.
    if (game->HasStartedUp() && game->IsBusy()) return false;
    if (windows.HasOpenWindow()) return true;
    return game->HasStartedUp() && (game->GetGameState() != GAMESTATE::ThreeMatch || IsBoardWaiting());
}

void Driver::FinishStartUp() {
    m_app->SetPaused(false);
    while (ServiceScreen* screen = ServiceScreen::Topmost()) screen->Dismiss();
    RunUntil([] { return !AdManager::Instance() || !AdManager::Instance()->IsBusy(); });
    if (engine::CurrentScene().Name() == kEditorScene) m_app->LoadScene(kMainScene);

    const auto hasStarted = [] { return GameManager::Instance() && GameManager::Instance()->HasStartedUp(); };
    const auto asksForAgreement = [] {
        const WindowManager* windows = WindowManager::Instance();
        return windows && windows->IsActive(WindowIds::agreement_window);
    };
    RunUntil([&] { return hasStarted() || asksForAgreement(); });
    // Lets the agreement window finish its animation, as Press takes only a button that can be
    // reached.
    if (!hasStarted()) Settle();
    if (!hasStarted() && asksForAgreement()) Press("Accept");
    if (!RunUntil(hasStarted)) throw Failure("the start-up does not come to an end");
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (!m_renderer) m_renderer = platform::CreateOffscreenRenderer();
    m_app->Draw(*m_renderer);
    platform::SavePng(file, m_renderer->ReadPixels());
}

}  // namespace playtest
