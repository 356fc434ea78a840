#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "frame/Engine.h"
#include "frame/SceneNames.h"
#include "match/Stage.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace playtest {

/// The game did not do what it was asked, or could not be asked.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::uint64_t seed = 1;
    /// Empty for a fresh profile that is kept in memory.
    std::filesystem::path dataFolder;
    /// Pixels.
    Vec2 screenSize{540, 960};
    /// The device's time and the network's at launch; the zone is UTC. The default lies outside the hot times.
    platform::UtcTime now = std::chrono::sys_days(std::chrono::year(2030) / 3 / 5) + std::chrono::hours(9);
    bool hasNetworkTime = true;
    bool isNetworkReachable = false;
    std::string firstScene = kSplashScene;
    /// Opens the level editor on that stage of the working folder instead. The data folder is then not used.
    std::optional<int> editorStage;
};

/// Runs the whole game on a virtual clock, without display, sound or network, and plays it as a finger would: its input
/// goes in as pointer and key events. There is one at a time. Whatever cannot be done throws `Failure`.
class Driver {
public:
    /// Launches the game; no step has run yet, but for the level editor's first.
    explicit Driver(Options options = {});
    ~Driver();

    /// Quits the game as closing its window does, and launches it again on the same data.
    void Restart();
    engine::Application& App() { return *m_app; }
    /// Moves on with the steps, and may be set.
    platform::ManualClock& Clock() { return m_clock; }
    /// Changes take effect with the next `Restart`.
    platform::Settings& Settings() { return m_settings; }
    /// The links that the game has asked to be opened.
    const std::vector<std::string>& OpenedLinks() const { return m_openedLinks; }

    // Time

    void Frames(int count);
    /// Steps until `done` holds. False when it does not within that much game time.
    bool RunUntil(const std::function<bool()>& done, double seconds = kPatience);
    /// The most steps that one `RunUntil` or `Settle` has taken since a stage's opening windows were passed: its
    /// longest turn, counting the opening turn and the bonus time.
    std::int64_t LongestWait() const { return m_longestWait; }
    /// Runs until nothing is under way and the game waits for the player: on the board, the map, a window or an ad.
    void Settle();
    /// Runs to the end of the start-up, accepting the agreement if it is asked for.
    void FinishStartUp();
    /// Starts the stage from wherever the game is, closes its mission window, and settles.
    void StartStage(int stage);
    /// The same for a stage of one's own. It plays as stage 1, without tutorial and with the boosters unlocked.
    void StartStage(const Stage& stage);
    /// The second half of those, for a stage that something else has started.
    void PassOpeningWindows();

    // Input

    /// Taps the middle of the topmost button of that name, which must be within a finger's reach.
    void Press(std::string_view name);
    /// Drags from one cell to another. Cell (0, 0) is at the top left.
    void Swap(int x1, int y1, int x2, int y2);
    void Tap(int x, int y);
    /// Pixels from the top left.
    void TapAt(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel);
    void Back();
    void Background();
    void Foreground();
    void Resize(Vec2 pixels);

    // What the player sees

    /// The ids of the open windows, bottom first.
    std::vector<std::string> Windows() const;
    /// The names of the buttons that can be pressed now.
    std::vector<std::string> Buttons() const;
    /// The topmost active canvas node of that name; null when there is none.
    Node* Find(std::string_view name) const;
    /// The pixel at the middle of a canvas node.
    static Vec2 PixelOf(const Node& node);
    static Vec2 PixelOfCell(int x, int y);
    /// Whether a stage is being played and its board is at rest, waiting for a move.
    static bool IsBoardWaiting();
    /// One line of JSON.
    std::string State() const;
    void Screenshot(const std::filesystem::path& file);

    /// Seconds of game time after which the game counts as stalled.
    static constexpr double kPatience = 180;

private:
    void Launch();
    void Point(platform::Event::Type type, Vec2 pixel);
    void EnterStage(int stage);
    bool IsSettled() const;

    Options m_options;
    platform::Settings m_settings;
    std::optional<platform::DataFolderLock> m_dataFolderLock;
    platform::Preferences m_preferences;
    platform::ManualClock m_clock;
    std::vector<std::string> m_openedLinks;
    std::unique_ptr<platform::Renderer> m_renderer;  ///< Made for the first screenshot.
    std::optional<engine::Application> m_app;
    std::int64_t m_longestWait = 0;
};

}  // namespace playtest
