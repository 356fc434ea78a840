#include <exception>
#include <filesystem>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "editor/EditorSession.h"
#include "engine/Application.h"
#include "engine/WindowLoop.h"
#include "engine/draw/SpriteAtlas.h"
#include "frame/GameSettings.h"
#include "frame/SceneNames.h"
#include "platform/About.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScreen.h"

namespace {

struct Options {
    std::filesystem::path resourceFolder = platform::ExecutableFolder() / "resources";
    std::filesystem::path dataFolder = platform::UserDataFolder();
    std::filesystem::path settingsFile = resourceFolder / "settings.json";
    std::optional<int> editorStage;
    std::filesystem::path sourceFolder = ".";
};

void Play(const Options& options) {
    // Pictures and sounds are checked by their loaders; without texts or stages the game would start but say nothing.
    for (const char* part : {"", "Table/Text.zip", "Data/Stage"}) {
        if (!std::filesystem::exists(options.resourceFolder / part)) {
            throw std::runtime_error("The game's resources are missing from " + options.resourceFolder.string());
        }
    }
    const auto settings = platform::Settings::Load(options.settingsFile);
    CheckGameSettings(settings);
    const bool isEditor = options.editorStage.has_value();
    if (isEditor) std::filesystem::current_path(options.sourceFolder);
    // Before anything in the data folder is read or written: a second copy of the game on it would save over this
    // one's progress. The editor's test plays run on a profile in memory, and reach no outside service.
    std::optional<platform::DataFolderLock> dataFolderLock;
    if (!isEditor) dataFolderLock.emplace(options.dataFolder);
    auto preferences = isEditor ? platform::Preferences() : platform::Preferences(options.dataFolder);
    // The splash's pictures are decoded while the window opens.
    if (!isEditor) engine::ReadPagesAhead(options.resourceFolder, kTitleArt);
    platform::Window window("Threematch", isEditor ? EditorSession::kWindowWidth : 540,
                            isEditor ? EditorSession::kWindowHeight : 960);
    const platform::SystemClock clock;
    const std::function<std::optional<platform::UtcTime>()> deviceTime = [&clock] { return clock.Now(); };

    engine::Application application({
        .settings = settings,
        .preferences = preferences,
        .clock = clock,
        .resourceFolder = options.resourceFolder,
        .dataFolder = isEditor ? "" : options.dataFolder,
        .window = &window,
        .screenSize = {window.Width(), window.Height()},
        .seed = std::random_device()(),
        .isAudible = true,
        .isNetworkReachable = !isEditor && platform::IsNetworkReachable(),
        .networkTime = isEditor ? deviceTime : nullptr,
        .openLink = platform::OpenLink,
    });
    window.SetIcon(application.Service<engine::SpriteAtlas>().LoadPixels(*engine::GetSprite("app_icon")));
    RegisterScenes(application);
    if (isEditor) {
        EditorSession::Open(*options.editorStage);
    } else {
        application.LoadScene(kSplashScene);
    }
    engine::RunInWindow(application, window);
}

}  // namespace

int main(int argc, char** argv) try {
    platform::GiveLargeBlocksBack();
    Options options;
    CLI::App commandLine("Threematch, a match-3 puzzle game.", "threematch");
    commandLine.set_version_flag("--version", platform::ProductName() + " " + platform::AppVersion());
    // An empty name would keep the progress in the working folder, where a launch from elsewhere would not find it.
    const CLI::Validator named(
        [](const std::string& text) {
            return text.empty() ? "is empty; name the folder for the player's progress" : "";
        },
        "");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the player's progress is kept")
        ->type_name("DIR")
        ->check(named);
    commandLine.add_option("--settings", options.settingsFile, "Settings to use in place of the shipped ones")
        ->type_name("FILE");
    commandLine.add_option("--editor", options.editorStage, "Opens that stage in the level editor")
        ->type_name("STAGE")
        ->transform(
            CLI::Validator(EditorSession::CheckStageNumber, fmt::format("INT in [1 - {}]", EditorSession::kLastStage)));
    commandLine
        .add_option("--source-dir", options.sourceFolder,
                    "The folder whose Assets/ the level editor changes; the working folder unless given")
        ->type_name("DIR")
        ->take_last();
    CLI11_PARSE(commandLine, argc, argv);

    Play(options);
    return 0;
} catch (const platform::DataUnavailable& error) {
    // In English: the game's texts are not loaded yet, and the language chosen is kept in the store.
    platform::LogError(error.what());
    platform::ShowErrorBox(platform::ProductName(), error.what());
    return 1;
} catch (const std::exception& error) {
    platform::LogError(error.what());
    return 1;
}
